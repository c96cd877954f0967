/*
 * Drives the lobby screens through real clicks on spawned controls, against an in-memory server
 * with a second client as the partner. Small subclasses turn the hooks of each screen into short
 * words in one shared list. A test acts, lets frames pass and then takes that list, so it checks
 * both which hooks ran and in which order. Requests and replies need steps in between, which the
 * helpers supply.
 */
#include "engine/scene/component_registry.h"
#include "engine/ui/pointer/inspection.h"
#include "framework/media/components.h"
#include "framework/online/components.h"
#include "framework/online/screens/eos_lobby_create_ui_base.h"
#include "framework/online/screens/eos_lobby_join_by_id_ui_base.h"
#include "framework/online/screens/eos_lobby_menu_ui_base.h"
#include "framework/online/screens/eos_lobby_room_ui_base.h"
#include "framework/online/screens/eos_lobby_search_ui_base.h"
#include "framework/presentation/components.h"
#include "tests/support/framework_test.h"
#include "tests/support/memory_server.h"

namespace orvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The hooks that the screens below have run.
struct Hooks : std::vector<std::string> {};

// The list lives in a service because the scene creates the screens from their type names, which
// leaves no place to hand them the fixture.
void Note(std::string hook) {
    Service<Hooks>().push_back(std::move(hook));
}

// Errors are noted with their own text, while a validation error becomes a plain "invalid", so its
// wording is not checked.
struct CreateScreen : EOSLobbyCreateUIBase {
    void HandleCreateSuccess(const std::string&) override { Note("created"); }
    void HandleCreateError(const std::string& error) override { Note(error); }
    void HandleValidationError(const std::string&) override { Note("invalid"); }
    using EOSLobbyCreateUIBase::_maxPlayers;
    ORVALE_FIELDS(CreateScreen, EOSLobbyCreateUIBase)
};

struct JoinScreen : EOSLobbyJoinByIdUIBase {
    void HandleJoinSuccess(const std::string&) override { Note("joined"); }
    void HandlePasswordRequired() override { Note("password?"); }
    void HandlePasswordIncorrect() override { Note("password!"); }
    void HandleJoinError(const std::string& error) override { Note(error); }
    void HandleValidationError(const std::string&) override { Note("invalid"); }
    using EOSLobbyJoinByIdUIBase::RetryWithPassword;
    ORVALE_FIELDS(JoinScreen, EOSLobbyJoinByIdUIBase)
};

struct RoomScreen : EOSLobbyRoomUIBase {
    void DisplayLobbyInfo(const LobbySnapshot&, const LobbyMembers& members) override { shown = members.size(); }
    void HandleLobbyEntered(const std::string&) override { Note("entered"); }
    void HandleLobbyLeft(LobbyLeftReason reason) override { Note(EnumName(reason)); }
    void HandleGameStarted() override { Note("started"); }
    void HandleLobbyError(const std::string& error) override { Note(error); }
    // Holds the member count of the latest display only. Displays are left out of the hook list,
    // so a refresh cannot disturb the expected order.
    size_t shown = 0;
    ORVALE_FIELDS(RoomScreen, EOSLobbyRoomUIBase)
};

struct MenuScreen : EOSLobbyMenuUIBase {
    void HandleLobbyCreated(const std::string&) override { Note("created"); }
    void HandleLobbyJoined(const std::string&) override { Note("joined"); }
    void HandleLobbyError(const std::string& error) override { Note(error); }
    ORVALE_FIELDS(MenuScreen, EOSLobbyMenuUIBase)
};

struct SearchScreen : EOSLobbySearchUIBase {
    void DisplaySearchResults(const Results& results) override { Note(fmt::format("{} found", results.size())); }
    void ClearSearchResults() override { Note("none"); }
    void HandleLobbyJoined(const std::string&) override { Note("joined"); }
    void HandlePasswordRequired() override { Note("password?"); }
    void HandlePasswordIncorrect() override { Note("password!"); }
    void HandleLobbyError(const std::string& error) override { Note(error); }
    // Needs a finished search with at least one result, since at(0) throws on an empty list.
    void SelectFirst() { OnLobbyItemSelected(_currentResults.at(0)); }
    ORVALE_FIELDS(SearchScreen, EOSLobbySearchUIBase)
};

class LobbyScreens : public FrameworkTest {
protected:
    LobbyScreens() {
        RegisterMediaComponents();
        RegisterPresentationComponents();
        RegisterOnlineComponents();
        // The local user and the partner are signed in before the manager is spawned.
        server.SignIn(server.AddLocalClient());
        server.SignIn(partner);
        manager = Spawn(R"({"components": {"EOSLobbyManager": {}}})")->GetComponent<EOSLobbyManager>();
    }

    /// Every screen gets the same column of controls, and names those that it uses.
    template <class Screen>
    Ref<Screen> Show(std::string_view fields) {
        // The type has to be registered before the spawn, which finds the component by its name in
        // the text. The doubled braces there are literal ones for fmt, and the fields land inside
        // the braces of the screen component.
        ComponentRegistry::Add<Screen>();
        root =
            Spawn(fmt::format(R"({{"components": {{"Canvas": {{}}, "VerticalLayout": {{}}, "{}": {{{}}}}}, "children": [
            {{"name": "Go", "mould": "Assets/Mould/Kit/Button.mould"}},
            {{"name": "Back", "mould": "Assets/Mould/Kit/Button.mould"}},
            {{"name": "Reveal", "mould": "Assets/Mould/Kit/CheckBox.mould"}},
            {{"name": "CodeField", "mould": "Assets/Mould/Kit/InputField.mould"}},
            {{"name": "PasswordField", "mould": "Assets/Mould/Kit/InputField.mould"}},
            {{"name": "Code", "mould": "Assets/Mould/Kit/Body.mould"}},
            {{"name": "Password", "mould": "Assets/Mould/Kit/Body.mould"}}]}})",
                              TypeName<Screen>(), fields));
        const auto screen = root->GetComponent<Screen>();
        Await(screen->InitializeAsync(0));
        return screen;
    }

    Ref<RoomScreen> ShowRoom() {
        return Show<RoomScreen>(R"("startGameButton": "Go", "leaveButton": "Back", "lobbyIdText": "Code",
                                   "passwordText": "Password", "togglePasswordVisibilityCheckBox": "Reveal")");
    }

    template <class T>
    Ref<T> Part(std::string_view name) {
        return root->Find(name)->template GetComponent<T>();
    }

    void Tap(std::string_view name) {
        // Gives the layout and earlier requests time to settle, so anything started before a tap
        // has five frames to take effect. A control that is not listed fails the test without
        // ending it.
        Step(5);
        for (const auto& control : InspectUi().controls) {
            if (control.name == name) return Click(control.point);
        }
        ADD_FAILURE() << name << " is out of reach";
    }

    // Takes the screen through its disable and enable handling within one frame. If the root is
    // already off, only the second call changes anything.
    void Reenable() {
        root->SetActive(false);
        root->SetActive(true);
    }

    std::vector<std::string> Heard() {
        Step(10);
        // Taking the list also empties it, so each call returns only what ran since the last one.
        return std::exchange(Service<Hooks>(), {});
    }

    void PartnerHosts(const std::string& password) {
        partner.Lobbies().Create({.maxMembers = 2}, {});
        // Joined() is dereferenced in the update below, so the creation must have been answered by
        // then.
        Step(3);
        // The flag is stored beside the password, so "4821" gives "1" and an empty password gives
        // "0".
        const online::Attributes attributes{
            {"ROOM_CODE", "000042"}, {"PASSWORD", password}, {"HAS_PASSWORD", password.empty() ? "0" : "1"}};
        partner.Lobbies().Update(partner.Lobbies().Joined()->lobbyId, {.attributes = attributes}, {});
        Step(3);
    }

    // Must stay above partner, whose initializer already calls the server.
    MemoryServer server;
    online::Client& partner = server.AddClient();
    Ref<EOSLobbyManager> manager;
    Ref<SceneObject> root;
};

TEST_F(LobbyScreens, CreatingChecksTheSizeAndHearsOnlyItsOwnErrors) {
    const auto screen =
        Show<CreateScreen>(R"("createButton": "Go", "passwordInput": "PasswordField", "maxPlayers": 65)");
    // 65 players are refused on the screen itself. The creation that the server is told to fail
    // comes later, after the size has been set to 2.
    Tap("Go");
    // No creation of this screen is running at this point, so the error must not reach its hook.
    // The list below has nothing between "invalid" and "Access denied".
    manager->Events().RaiseError("somebody else's");
    screen->_maxPlayers = 2;
    server.FailNext<protocol::CreateLobby>(online::Result::AccessDenied);
    Tap("Go");
    EXPECT_THAT(Heard(), ElementsAre("invalid", "Access denied"));

    // A password of blanks counts as none, while "12 " further down is kept with its trailing
    // space: the check looks for blanks but does not trim.
    Part<InputField>("PasswordField")->SetText("  ");
    Tap("Go");
    EXPECT_THAT(Heard(), ElementsAre("created"));
    // The button stays locked after a success, until the screen is enabled again.
    EXPECT_FALSE(manager->Session().HasPassword() || Part<ButtonEx>("Go")->IsInteractable());

    Reenable();
    Part<InputField>("PasswordField")->SetText("12 ");
    Tap("Go");
    EXPECT_THAT(Heard(), ElementsAre("created"));
    EXPECT_EQ(manager->Session().Password(), "12 ");
}

TEST_F(LobbyScreens, JoiningAsksForThePasswordUntilItIsRight) {
    PartnerHosts("4821");
    const auto screen = Show<JoinScreen>(R"("joinButton": "Go", "lobbyIdInput": "CodeField",
        "passwordInput": "PasswordField", "togglePasswordVisibilityCheckBox": "Reveal")");
    Tap("Reveal");
    EXPECT_FALSE(Part<InputField>("PasswordField")->IsPassword());
    // Enabling resets the visibility, so a revealed password is hidden when the screen comes back.
    Reenable();
    EXPECT_TRUE(Part<InputField>("PasswordField")->IsPassword());

    // Blanks are refused as invalid, an unknown code comes back from the lookup, and " 000042 " is
    // trimmed before it is looked up.
    for (const auto& [code, outcome] :
         {std::pair{"  ", "invalid"}, {"999999", "Lobby not found"}, {" 000042 ", "password?"}}) {
        Part<InputField>("CodeField")->SetText(code);
        Tap("Go");
        EXPECT_THAT(Heard(), ElementsAre(outcome));
    }
    // A wrong password leaves the join pending, so the second round can retry without entering the
    // code again. The button is checked before any step, which shows that it locks with the
    // request and not with the reply.
    for (const auto& [password, outcome] : {std::pair{"1111", "password!"}, {"4821", "joined"}}) {
        screen->RetryWithPassword(password);
        EXPECT_FALSE(Part<ButtonEx>("Go")->IsInteractable());
        EXPECT_THAT(Heard(), ElementsAre(outcome));
    }
}

TEST_F(LobbyScreens, TheOwnersRoomRevealsThePasswordStartsAndDissolves) {
    Await(manager->CreateLobby({.HasPassword = true, .Password = "4821"}));
    const auto screen = ShowRoom();
    EXPECT_EQ(Part<TextControllerBase>("Code")->CurrentRawText(), manager->Session().Attribute("ROOM_CODE"));
    EXPECT_EQ(Part<TextControllerBase>("Password")->CurrentRawText(), "●●●●");
    Tap("Reveal");
    EXPECT_EQ(Part<TextControllerBase>("Password")->CurrentRawText(), "4821");

    // This join is only sent here. The steps at the start of the next tap let it arrive, so the
    // room shows two members when the game starts.
    partner.Lobbies().Join(manager->Session().LobbyId(), "4821", {});
    Tap("Go");
    EXPECT_EQ(screen->shown, 2);
    Tap("Back");
    // Nothing has taken the list before, so it holds the whole visit. "HostDestroyed" shows that
    // leaving as the owner dissolves the lobby.
    EXPECT_THAT(Heard(), ElementsAre("entered", "started", "HostDestroyed"));
}

TEST_F(LobbyScreens, AGuestsRoomCatchesUpOnceAndOutlivesAReset) {
    PartnerHosts("");
    Await(manager->JoinLobby("000042"));
    ShowRoom();
    // A guest cannot start the game, and there is no password to reveal. Both parts of the
    // condition must be false.
    EXPECT_FALSE(Part<ButtonEx>("Reveal")->IsInteractable() || root->Find("Go")->IsActiveSelf());

    root->SetActive(false);
    partner.Lobbies().Kick(manager->Session().LobbyId(), manager->LocalUserId(), {});
    // "entered" dates from showing the room. The kick arrives while the screen is off and is not
    // heard yet.
    EXPECT_THAT(Heard(), ElementsAre("entered"));
    // The first enabling delivers the missed kick, and the second must not repeat it.
    Reenable();
    Reenable();
    EXPECT_THAT(Heard(), ElementsAre("Kicked"));

    // The screen stays in place through the reset and must still hear the events of the next
    // lobby.
    manager->ResetAll();
    Await(manager->CreateLobby({}));
    EXPECT_THAT(Heard(), ElementsAre("entered"));
}

TEST_F(LobbyScreens, TheMenuOffersNoSecondLobby) {
    const auto screen = Show<MenuScreen>(R"("createLobbyButton": "Go", "closeButton": "Back")");
    // The screen only asks for a lobby. The manager creates it, and "created" then comes back
    // through the events of the manager.
    screen->OnCreateLobbyRequested = [this] { manager->CreateLobby({}).Forget(); };
    Tap("Go");
    EXPECT_THAT(Heard(), ElementsAre("created"));
    // Enabled inside a lobby, the menu locks creation but leaves the way out open.
    Reenable();
    EXPECT_FALSE(Part<ButtonEx>("Go")->IsInteractable());
    EXPECT_TRUE(Part<ButtonEx>("Back")->IsInteractable());
}

TEST_F(LobbyScreens, SearchesOneAtATimeEvenIfOneEndsUnheard) {
    const auto screen = Show<SearchScreen>(R"("refreshButton": "Go", "emptyStatePanel": "Code")");
    // Showing the screen and enabling it again yields a single "none", so searches that overlap do
    // not report twice.
    Reenable();
    EXPECT_THAT(Heard(), ElementsAre("none"));
    EXPECT_TRUE(root->Find("Code")->IsActiveSelf());

    Reenable();
    // The search has just begun and now ends with nobody listening. If it left the screen marked
    // as busy, the next enabling would find nothing.
    root->SetActive(false);
    PartnerHosts("4821");
    EXPECT_THAT(Heard(), IsEmpty());
    Reenable();
    EXPECT_THAT(Heard(), ElementsAre("1 found"));
    screen->SelectFirst();
    EXPECT_THAT(Heard(), ElementsAre("password?"));
}

}  // namespace
}  // namespace orvale
