/*
 * Gives screen tests a common way to open popups, find texts and controls, and press buttons.
 * Everything seen comes from a fresh inspection of the UI, and a press becomes a click at the
 * point which that inspection reports. The waiting helpers run frames until their condition holds,
 * so a screen must have been booted first.
 */
#pragma once

#include <algorithm>

#include "engine/ui/pointer/inspection.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/core/scenes/transition.h"
#include "framework/presentation/localization/localization_manager.h"
#include "tests/game/game_test.h"

namespace orvale {

/// Looks at a screen and presses its controls as a player would.
class ScreenTest : public GameTest {
protected:
    /// An empty screen for popups.
    void BootDesk() {
        WriteContent("Assets/Scenes/Desk.tableau", R"({"objects": [{"mould": "Assets/Mould/Kit/SceneBase.mould"}]})");
        Boot("Desk");
        // The desk holds nothing but the base mould, so the language set-up and the lifting of the
        // fade are done by hand.
        Await(LocalizationManager::Instance().SetupAsync());
        Transition::Instance()->SetFadeValue(0);
    }

    void Open(const std::string& popup) {
        PopupManager::Instance()->ShowPopup(popup);
        ASSERT_TRUE(RunUntil([&] { return IsOpen(popup); }));
        RunFor(0.5f);
    }

    static bool IsOpen(const std::string& popup) { return PopupManager::Instance()->IsPopupShowing(popup); }

    static bool Shows(std::string_view words) {
        return std::ranges::any_of(InspectUi().texts,
                                   [&](const auto& shown) { return shown.text.find(words) != std::string::npos; });
    }

    // Goes by name alone, so a disabled control that is listed counts too.
    static bool CanPress(std::string_view name) {
        return std::ranges::any_of(InspectUi().controls, [&](const auto& control) { return control.name == name; });
    }

    /// Waits until the control is within reach.
    void PressButton(std::string_view name) {
        ASSERT_TRUE(RunUntil([&] { return CanPress(name); })) << name;
        for (const auto& control : InspectUi().controls) {
            if (control.name == name) return Click(control.point);
        }
    }

    void ExpectLegibleInEveryLanguage() {
        // The last supported language stays set afterwards. A screen without any text fails, as
        // there would be nothing to judge.
        for (const LanguageType language : LocalizationManager::SupportedTypes) {
            LocalizationManager::Instance().SetLanguage(language);
            Step();
            const auto texts = InspectUi().texts;
            EXPECT_FALSE(texts.empty());
            for (const auto& shown : texts)
                EXPECT_FALSE(shown.overflows || !shown.missingGlyphs.empty())
                    << shown.text << " in " << EnumName(language);
        }
    }
};

}  // namespace orvale
