/*
 * Generates two structs from one parameter list: an effect in `post` that holds plain values, and
 * a volume that holds a setting of the same name for each. The two public macros differ in the
 * members they pass to the shared one, either none or the overrides for drawing. The list is
 * walked once for each job, such as declaring members, copying settings or writing shader
 * properties. A parameter added to the list thus reaches all of them in the same order.
 */
#pragma once

#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/seq/variadic_seq_to_seq.hpp>

#include "framework/presentation/post_effects/parameters.h"
#include "framework/presentation/post_effects/pe_volume.h"

/// Declares the effect `post::Effect` and its parameter set `Volume` from one list, `(name, initial) (name, initial)`.
/// A parameter has the type of its initial value, which may name things of the namespace `post`.
#define ORVALE_POST_EFFECT(Effect, Volume, parameters) ORVALE_POST_CLASSES(Effect, Volume, parameters, )

/// The same for an effect that the shader "Post/Effect" draws, while it is switched on and `shows` holds.
#define ORVALE_DRAWN_POST_EFFECT(Effect, Volume, shows, parameters)                                                 \
    ORVALE_POST_CLASSES(                                                                                            \
        Effect, Volume, parameters,                                                                                 \
        bool IsActive() const override { return active && (shows); } std::string_view ShaderName() const override { \
            return "Post/" #Effect;                                                                                 \
        } void WriteProperties(PropertyBlock& block) const override{ORVALE_POST_EACH(WRITE, parameters)})

// Use it at namespace scope, since it opens `post`, and end the call with a semicolon, which
// closes the volume struct. The extra members come in as variadic arguments, so that commas
// outside parentheses do not cut them short.
#define ORVALE_POST_CLASSES(Effect, Volume, parameters, ...)                                     \
    namespace post {                                                                             \
    struct Effect : PostEffect {                                                                 \
        std::unique_ptr<PostEffect> Clone() const override {                                     \
            return std::make_unique<Effect>(*this);                                              \
        }                                                                                        \
        __VA_ARGS__                                                                              \
        ORVALE_POST_EACH(PARAMETER, parameters)                                                  \
        ORVALE_POST_CALL(ORVALE_FIELDS, (Effect, PostEffect ORVALE_POST_EACH(NAME, parameters))) \
    };                                                                                           \
    }                                                                                            \
    struct Volume : PEVolumeOf<Volume, post::Effect> {                                           \
        using Target = post::Effect;                                                             \
        ORVALE_POST_EACH(SETTING, parameters)                                                    \
        void CopySetTo(auto& target) const {                                                     \
            post::CopyIfSet(active, target.active);                                              \
            ORVALE_POST_EACH(COPY, parameters)                                                   \
        }                                                                                        \
    }

// `(intensity, 0.5f)` becomes `float intensity = 0.5f;`, whereas an initial value of `0` would
// make an `int`. `const` is removed so that a named constant can be the initial value and the
// member can still be assigned.
#define ORVALE_POST_PARAMETER(name, initial) std::remove_const_t<decltype(initial)> name = initial;
// The setting's type follows from the effect's member through `SettingFor`. All of it stands
// inside `decltype`, so no effect is created.
#define ORVALE_POST_SETTING(name, initial) decltype(post::SettingFor(std::declval<Target>().name)) name;
#define ORVALE_POST_COPY(name, initial) post::CopyIfSet(name, target.name);
// The property's name is the parameter's own spelling, so renaming a parameter also changes the
// name under which its value is written.
#define ORVALE_POST_WRITE(name, initial) WriteProperty(block, #name, name);
// The comma comes first because the names follow `PostEffect` in the field list: `Bloom,
// PostEffect , intensity , tint`.
#define ORVALE_POST_NAME(name, initial) , name

// The conversion wraps each `(name, initial)` in a second pair of parentheses, because an element
// of a Boost sequence may not hold a bare comma. `ACTION` is pasted onto the prefix, so `COPY`
// selects `ORVALE_POST_COPY`.
#define ORVALE_POST_EACH(ACTION, parameters) \
    BOOST_PP_SEQ_FOR_EACH(ORVALE_POST_APPLY, ORVALE_POST_##ACTION, BOOST_PP_VARIADIC_SEQ_TO_SEQ(parameters))
// The parameter brings its own parentheses, so placing it behind the macro's name forms the call:
// `ORVALE_POST_COPY (intensity, 0.5f)`.
#define ORVALE_POST_APPLY(depth, Action, parameter) Action parameter
// This detour expands the arguments before `Macro` is called. Called directly, `ORVALE_FIELDS`
// would take the unexpanded list of names as part of its second argument instead of as separate
// fields.
#define ORVALE_POST_CALL(Macro, arguments) Macro arguments
