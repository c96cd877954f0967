/*
 * Runs a developer window from the input phase and turns its output into meshes that a draw
 * callback adds over the overlay. While the window is open, Update hands over to Frame::Run, which
 * reads stale values again, readies the font, feeds input, lays out the lines and stores the
 * geometry. Lines come from the option containers and turn stale when their container raises their
 * name, after an edit and on closing. The layout pass also fills the list of shown items.
 */
#include "engine/panel/debug_panel.h"

#include <algorithm>
#include <cfloat>
#include <map>

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/panel/option_registry.h"
#include "engine/panel/private/panel_font.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/system/screen.h"
#include "engine/time/phase.h"
#include "engine/time/time.h"

namespace orvale {
namespace {

// ImGui's points run down from the top left, the screen's up from the bottom left.
ImVec2 ToPanel(Vector2 point) {
    return {point.x, Screen::Height - point.y};
}

// The flip swaps the vertical edges. With a height of 1080, panel y from 100 to 300 comes out as
// 780 to 980.
Rect FromPanel(ImVec2 min, ImVec2 max) {
    return Rect::Between({min.x, Screen::Height - max.y}, {max.x, Screen::Height - min.y});
}

/// "101_Stage" is shown as "Stage": the digits only order the categories.
std::string CategoryTitle(const std::string& category) {
    // Only digits followed by "_" are cut off: "3D" and "_Stage" stay whole, as does a name of
    // digits alone, for which the search gives npos.
    const size_t start = category.find_first_not_of("0123456789");
    return start != std::string::npos && start > 0 && category[start] == '_' ? category.substr(start + 1) : category;
}

// Red is in the lowest byte and alpha in the highest: 0x80FF4020 gives red 0x20, green 0x40, blue
// 0xFF and alpha 0x80.
Color ToColor(ImU32 packed) {
    return Color::FromBytes(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF, packed >> 24);
}

void MapKeys(ImGuiIO& io) {
    const std::pair<ImGuiKey_, Key> keys[] = {
        {ImGuiKey_Tab, Key::Tab},
        {ImGuiKey_LeftArrow, Key::Left},
        {ImGuiKey_RightArrow, Key::Right},
        {ImGuiKey_UpArrow, Key::Up},
        {ImGuiKey_DownArrow, Key::Down},
        {ImGuiKey_PageUp, Key::PageUp},
        {ImGuiKey_PageDown, Key::PageDown},
        {ImGuiKey_Home, Key::Home},
        {ImGuiKey_End, Key::End},
        {ImGuiKey_Delete, Key::Delete},
        {ImGuiKey_Backspace, Key::Backspace},
        {ImGuiKey_Space, Key::Space},
        {ImGuiKey_Enter, Key::Return},
        {ImGuiKey_Escape, Key::Escape},
        {ImGuiKey_A, Key::A},
        {ImGuiKey_C, Key::C},
        {ImGuiKey_V, Key::V},
        {ImGuiKey_X, Key::X},
        {ImGuiKey_Y, Key::Y},
        {ImGuiKey_Z, Key::Z},
    };
    // The engine's key numbers serve as indices into KeysDown, which FeedInput fills by the same
    // numbers.
    for (const auto& [panelKey, key] : keys) io.KeyMap[panelKey] = static_cast<int>(key);
}

/// The colours of the game's own panels: near-black green glass with a muted green edge.
void ApplyStyle() {
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    // Scaling comes before the sizes below, so those are final: a rounding of 8 stays 8 and does
    // not become 16.
    style.ScaleAllSizes(2);
    style.WindowRounding = 8;
    style.FrameRounding = 6;
    style.GrabRounding = 6;
    style.WindowBorderSize = 2;
    style.ItemSpacing = {16, 10};
    style.CellPadding = {8, 6};

    const auto set = [&style](ImGuiCol_ slot, const char* hex) {
        // The result is dereferenced at once, so each text passed in has to be a valid colour.
        const Color color = *Color::Parse(hex);
        style.Colors[slot] = {color.r, color.g, color.b, color.a};
    };
    set(ImGuiCol_WindowBg, "#0B100EFF");
    set(ImGuiCol_Border, "#3C5A48");
    set(ImGuiCol_TitleBg, "#14241C");
    set(ImGuiCol_TitleBgActive, "#1E3A2C");
    set(ImGuiCol_Header, "#1E3A2C");
    set(ImGuiCol_HeaderHovered, "#2A5040");
    set(ImGuiCol_HeaderActive, "#356650");
    set(ImGuiCol_Button, "#24443A");
    set(ImGuiCol_ButtonHovered, "#2F5A4A");
    set(ImGuiCol_ButtonActive, "#3C735E");
    set(ImGuiCol_FrameBg, "#16241E");
    set(ImGuiCol_FrameBgHovered, "#203A2E");
    set(ImGuiCol_FrameBgActive, "#2A4C3C");
    set(ImGuiCol_CheckMark, "#8FE0B0");
    set(ImGuiCol_Text, "#E4EEE8");
    set(ImGuiCol_TextDisabled, "#7F9488");
    set(ImGuiCol_ScrollbarGrab, "#2F5A4A");
}

}  // namespace

/// One ImGui context with the lines of every container, and what its last frame drew.
class DebugPanel::Frame {
public:
    Frame() : _context(ImGui::CreateContext()) {
        ImGui::SetCurrentContext(_context);
        ImGuiIO& io = ImGui::GetIO();
        // Without a file name ImGui saves no layout, so a moved window keeps its place only as
        // long as this context lives.
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
        MapKeys(io);
        ApplyStyle();

        // Numbers, and whatever is typed into a field, are mostly of these.
        std::string ascii;
        for (char letter = ' '; letter <= '~'; ++letter) ascii += letter;
        _font.Want(ascii);

        OptionRegistry& registry = OptionRegistry::Instance();
        // Containers registered before the panel existed are taken over here; the subscription
        // brings in the later ones.
        for (const auto& container : registry.Containers()) Add(container);
        _added = registry.OnAdded.Subscribe([this](const std::shared_ptr<OptionContainer>& added) { Add(added); });
    }

    ~Frame() { ImGui::DestroyContext(_context); }

    /// Plays one frame of the window; false once its close button has been pressed.
    bool Run(const std::string& title) {
        // ImGui's current context is global state, so it is set again before each frame.
        ImGui::SetCurrentContext(_context);
        // Values are read first so that their characters reach the font, and the font is built
        // before NewFrame, since ImGui locks its atlas from there until the frame ends.
        Refresh();
        PrepareFont(title);
        FeedInput();

        ImGui::NewFrame();
        const ImGuiIO& io = ImGui::GetIO();
        // NewFrame works this out from the input just fed: true over the window, or while a press
        // that began on it is held.
        const bool takesPointer = io.WantCaptureMouse;
        shown.clear();
        bool keepsOpen = true;
        Lay(title, keepsOpen);
        ImGui::Render();
        // Copied now, because ImGui reuses these buffers in its next frame.
        Store(*ImGui::GetDrawData());

        Input& input = Input::Instance();
        input.Claim(takesPointer, true);
        FollowTextInput(io.WantTextInput);
        return keepsOpen;
    }

    void Draw(DrawList& list) const {
        // The vertices are already in screen points, hence the identity matrix. One texture serves
        // every mesh, for ImGui takes its solid fills from a white pixel in the font atlas.
        for (const auto& [mesh, clip] : _meshes) list.Add(mesh, Matrix(1), {.texture = _texture, .clip = clip});
    }

    /// Values are read afresh when the window next opens, for what the game changed meanwhile goes unannounced.
    void Clear() {
        _meshes.clear();
        shown.clear();
        // Gives up the text input area if a field was still being edited when the window closed.
        FollowTextInput(false);
        for (auto& [category, lines] : _categories) {
            for (Line& line : lines) line.isStale = true;
        }
    }

    std::vector<ShownItem> shown;

private:
    // `value` is the panel's own copy, which the widgets edit in place. The entry's getter is
    // called only while `isStale` is set, as it is from the start.
    struct Line {
        const OptionContainer* container;
        OptionEntry entry;
        OptionValue value;
        bool isStale = true;
    };

    void Add(const std::shared_ptr<OptionContainer>& container) {
        for (OptionEntry& entry : container->Entries()) {
            std::vector<Line>& lines = _categories[entry.category];
            // An entry goes behind those of equal priority, so ties keep the order of adding: a 2
            // added to 1, 2, 5 lands between 2 and 5.
            const auto after = std::ranges::upper_bound(lines, entry.priority, {},
                                                        [](const Line& line) { return line.entry.priority; });
            lines.insert(after, {container.get(), std::move(entry), {}});
        }
        _subscriptions.push_back(
            container->PropertyChanged.Subscribe([this, owner = container.get()](const std::string& name) {
                // Names are unique only within a container, so the owner is compared too. Its raw
                // pointer stays valid because `_containers` holds the container.
                for (auto& [category, lines] : _categories) {
                    for (Line& line : lines) line.isStale |= line.container == owner && line.entry.name == name;
                }
            }));
        _containers.push_back(container);
    }

    void Refresh() {
        for (auto& [category, lines] : _categories) {
            for (Line& line : lines) {
                const auto* value = std::get_if<OptionEntry::Value>(&line.entry.kind);
                if (value && line.isStale) Log::Guard([&] { line.value = value->get(); });
                // Cleared after the one read, so an unchanged value costs no getter call in later
                // frames.
                line.isStale = false;
            }
        }
    }

    /// Builds the font again for new characters, or for a picture drawn at another size.
    void PrepareFont(const std::string& title) {
        // The results are joined with |=, which does not short-circuit: every text has to reach
        // Want, even once a rebuild is certain.
        bool hasNewCharacters = _font.Want(title);
        for (const auto& [category, lines] : _categories) {
            hasNewCharacters |= _font.Want(CategoryTitle(category));
            for (const Line& line : lines) {
                hasNewCharacters |= _font.Want(line.entry.label);
                if (const auto* text = std::get_if<std::string>(&line.value)) hasNewCharacters |= _font.Want(*text);
            }
        }
        const Rect picture = Screen::Letterbox(Screen::Instance().surfaceSize);
        // A picture twice as tall in pixels as Screen::Height gives 2. The floor of 0.25 keeps a
        // picture of no height from giving 0, by which Build would divide.
        const float pixelsPerPoint = std::max(picture.height / Screen::Height, 0.25f);
        if (hasNewCharacters || !_texture || pixelsPerPoint != _font.BuiltScale()) {
            _texture = _font.Build(*ImGui::GetIO().Fonts, pixelsPerPoint);
        }
    }

    void FeedInput() const {
        ImGuiIO& io = ImGui::GetIO();
        const Input& input = Input::Instance();
        // The screen's bottom right corner, once flipped, is (Width, Height), which is the full
        // size.
        io.DisplaySize = ToPanel({Screen::Width, 0});
        // ImGui demands a positive time step, so a frame in which no time passed counts as one
        // millisecond.
        io.DeltaTime = std::max(Time::UnscaledDeltaTime(), 1e-3f);
        // -FLT_MAX is ImGui's sign for having no pointer, so nothing counts as hovered.
        io.MousePos = input.HasPointer() ? ToPanel(input.PointerPosition()) : ImVec2(-FLT_MAX, -FLT_MAX);
        for (const PointerButton button : {PointerButton::Left, PointerButton::Right, PointerButton::Middle}) {
            // Read beneath the claim, for the panel itself claims the input in Run and still has
            // to see it. The button numbers must match ImGui's: 0 left, 1 right, 2 middle.
            io.MouseDown[static_cast<int>(button)] = input.IsDownBeneathClaim(button);
        }
        io.MouseWheel = input.Wheel().y;
        io.MouseWheelH = input.Wheel().x;
        for (int key = 0; key < static_cast<int>(Key::Count); ++key) {
            // Key::Count has to fit within ImGui's KeysDown array.
            io.KeysDown[key] = input.IsDownBeneathClaim(static_cast<Key>(key));
        }
        io.KeyShift = input.IsDownBeneathClaim(Key::Shift);
        io.KeyCtrl = input.IsDownBeneathClaim(Key::Control);
        io.KeyAlt = input.IsDownBeneathClaim(Key::Alt);
        for (const Input::Typed& typed : input.Typing()) {
            // Only typed text goes in as characters; editing keys such as Backspace reach ImGui
            // through KeysDown.
            if (const auto* text = std::get_if<TextTyped>(&typed)) io.AddInputCharactersUTF8(text->text.c_str());
        }
    }

    void Lay(const std::string& title, bool& keepsOpen) {
        constexpr float Margin = 32;
        // Place and size apply only when ImGui first meets the window, so the user's own moves
        // last. ImGui knows a window by its title, so a changed title is placed afresh.
        ImGui::SetNextWindowPos({Margin, Margin}, ImGuiCond_FirstUseEver);
        ImGui::SetNextWindowSize({900, Screen::Height - 2 * Margin}, ImGuiCond_FirstUseEver);
        const bool isShown = ImGui::Begin(title.c_str(), &keepsOpen, ImGuiWindowFlags_NoCollapse);
        const ImVec2 corner = ImGui::GetWindowPos();
        _window = FromPanel(corner, {corner.x + ImGui::GetWindowWidth(), corner.y + ImGui::GetWindowHeight()});
        if (isShown) {
            for (auto& [category, lines] : _categories) {
                // The full category is the id, so that "1_Stage" and "2_Stage", both headed
                // "Stage", open and close separately.
                ImGui::PushID(category.c_str());
                const std::string heading = CategoryTitle(category);
                const bool isOpen = ImGui::CollapsingHeader(heading.c_str(), ImGuiTreeNodeFlags_DefaultOpen);
                Record(true, heading);
                if (isOpen && ImGui::BeginTable("lines", 2)) {
                    // The weights 2 and 3 give labels two fifths of the width and values three
                    // fifths.
                    ImGui::TableSetupColumn("label", ImGuiTableColumnFlags_WidthStretch, 2);
                    ImGui::TableSetupColumn("value", ImGuiTableColumnFlags_WidthStretch, 3);
                    for (Line& line : lines) Lay(line);
                    ImGui::EndTable();
                }
                ImGui::PopID();
            }
        }
        // ImGui wants End after every Begin, even one that returned false.
        ImGui::End();
    }

    void Lay(Line& line) {
        // The value widgets all carry the hidden label "##value", so the entry's name is what
        // tells their ids apart.
        ImGui::PushID(line.entry.name.c_str());
        ImGui::TableNextRow();
        ImGui::TableNextColumn();
        if (const auto* action = std::get_if<OptionEntry::Action>(&line.entry.kind)) {
            // The second step leaves the label cell empty, for the button carries its own label. A
            // width of -FLT_MIN stretches it to the right edge.
            ImGui::TableNextColumn();
            const bool isPressed = ImGui::Button(line.entry.label.c_str(), {-FLT_MIN, 0});
            Record(true, line.entry.label);
            // Runs after Record, which needs the button to be still the last item laid out.
            if (isPressed) Log::Guard(*action);
        } else {
            ImGui::AlignTextToFramePadding();
            ImGui::TextUnformatted(line.entry.label.c_str());
            Record(false, line.entry.label);
            ImGui::TableNextColumn();
            ImGui::SetNextItemWidth(-FLT_MIN);
            LayValue(line, std::get<OptionEntry::Value>(line.entry.kind));
        }
        ImGui::PopID();
    }

    // The type held in `line.value` picks the widget. Without a setter, a flag becomes a disabled
    // checkbox and a number or text becomes plain text, so no change can reach an empty `set`.
    void LayValue(Line& line, const OptionEntry::Value& value) {
        const bool isSettable = static_cast<bool>(value.set);
        bool hasChanged = false;
        std::string shown;
        if (auto* flag = std::get_if<bool>(&line.value)) {
            ImGui::BeginDisabled(!isSettable);
            hasChanged = ImGui::Checkbox("##value", flag);
            ImGui::EndDisabled();
            shown = *flag ? "true" : "false";
        } else if (auto* number = std::get_if<int>(&line.value)) {
            if (isSettable) {
                // The last argument is the step while Control is held: an increment of 5 moves the
                // number by 5, or by 50 with Control.
                hasChanged = ImGui::InputInt("##value", number, value.increment, value.increment * 10);
            } else {
                ImGui::AlignTextToFramePadding();
                ImGui::Text("%d", *number);
            }
            shown = std::to_string(*number);
        } else if (auto* text = std::get_if<std::string>(&line.value)) {
            if (isSettable) {
                hasChanged = ImGui::InputText("##value", text);
            } else {
                ImGui::AlignTextToFramePadding();
                ImGui::TextUnformatted(text->c_str());
            }
            shown = *text;
        }
        Record(isSettable, shown, isSettable);
        if (hasChanged) {
            Log::Guard([&] { value.set(line.value); });
            // Read back by the next Refresh, since the setter may keep something else: if 200 is
            // entered and the setter stores 100, the next frame shows 100.
            line.isStale = true;
        }
    }

    /// Only what lies wholly in view, so that a press at its centre reaches it.
    void Record(bool isControl, const std::string& text, bool isEnabled = true) {
        // ImGui keeps these bounds for the latest item only, so Record has to follow its widget
        // directly.
        const ImRect place(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
        if (!ImGui::GetCurrentWindowRead()->InnerRect.Contains(place)) return;
        shown.push_back(
            {isControl, isEnabled, text, FromPanel(place.Min, place.Max), MissingGlyphs(*ImGui::GetFont(), text)});
    }

    /// Each command becomes a mesh of its own, for it has a clip of its own.
    void Store(const ImDrawData& data) {
        _meshes.clear();
        for (const ImDrawList* commands : std::span(data.CmdLists, data.CmdListsCount)) {
            for (const ImDrawCmd& command : commands->CmdBuffer) {
                // A callback has no geometry, and minmax needs at least one index.
                if (command.UserCallback || command.ElemCount == 0) continue;
                const auto indices = std::span(commands->IdxBuffer.Data + command.IdxOffset, command.ElemCount);
                const auto [lowest, highest] = std::ranges::minmax(indices);

                Mesh& mesh = _meshes.emplace_back().first;
                // Copies the range of vertices that this command spans and numbers it from zero:
                // indices 40, 41, 43 become 0, 1, 3, and vertex 42 is copied along.
                for (unsigned index = lowest; index <= highest; ++index) {
                    const ImDrawVert& vertex = commands->VtxBuffer[static_cast<int>(command.VtxOffset + index)];
                    mesh.vertices.push_back({.position = {vertex.pos.x, Screen::Height - vertex.pos.y},
                                             .uv = {vertex.uv.x, 1 - vertex.uv.y},
                                             .color = ToColor(vertex.col)});
                }
                for (const ImDrawIdx index : indices) mesh.indices.push_back(index - lowest);
                const ImVec4& clip = command.ClipRect;
                _meshes.back().second = FromPanel({clip.x, clip.y}, {clip.z, clip.w});
            }
        }
    }

    /// While one of its fields is being edited, the window turns on the input method for it.
    void FollowTextInput(bool isEditing) {
        std::optional<Rect>& area = Input::Instance().textInputArea;
        if (isEditing) {
            area = _window;
        } else if (_isEditing) {
            // Only an area that this panel set is cleared; while no field is edited here, one set
            // elsewhere is left alone.
            area.reset();
        }
        _isEditing = isEditing;
    }

    ImGuiContext* _context;
    PanelFont _font;
    Asset<Texture> _texture;
    std::vector<std::shared_ptr<OptionContainer>> _containers;
    // Sorted as text, not by number: "101_Stage" comes before "20_Sound".
    std::map<std::string, std::vector<Line>> _categories;
    // The subscriptions are declared after the containers and lines, so they end first and no
    // event finds those destroyed.
    std::vector<ScopedSubscription> _subscriptions;
    ScopedSubscription _added;
    std::vector<std::pair<Mesh, Rect>> _meshes;
    Rect _window;
    bool _isEditing = false;
};

DebugPanel::DebugPanel() {
    Input::Instance();
    _frame = std::make_unique<Frame>();
    _update = OnPhase(Phase::Input).Subscribe([this] { Update(); });
    _draw = OnDrawOverOverlay().Subscribe([this](DrawList& list) {
        if (_isOpen) _frame->Draw(list);
    });
}

// Defined here, where Frame is complete, as unique_ptr needs in order to delete it.
DebugPanel::~DebugPanel() = default;

const std::vector<DebugPanel::ShownItem>& DebugPanel::ShownItems() const {
    // Refilled in place by each Run and emptied on closing, so a caller that needs the items for
    // longer has to copy them.
    return _frame->shown;
}

void DebugPanel::Update() {
    Input& input = Input::Instance();
    const bool isToggled = input.WentDown(toggleKey);
    if (!_isOpen) {
        // MayOpen is asked only once the key has gone down. The first layout comes with the next
        // update, so until then the open window has nothing to draw or list.
        _isOpen = isToggled && MayOpen();
        if (_isOpen) input.Claim(false, true);
        return;
    }
    if (isToggled || !MayOpen()) {
        // Run is not reached on this path, so the keys are claimed here, which hides the closing
        // key press from the game.
        input.Claim(false, true);
        return Close();
    }
    if (!_frame->Run(title)) Close();
}

void DebugPanel::Close() {
    _isOpen = false;
    // The Frame itself lives on, so the window's place and its folded headings are kept for the
    // next opening.
    _frame->Clear();
}

}  // namespace orvale
