/*
 * Signs players in and out through the login controller, the auto-login gate, the provider
 * registry and the login popup, with a server in memory at the far end. The fixture turns the
 * controller's events into a list of strings, so a test acts, advances the game and compares the
 * whole list, which also shows that nothing else was heard. Fakes stand in for the platform and
 * the portal where a test needs an answer held back or refused.
 */
#include "engine/system/platform_sign_in.h"
#include "engine/system/url_opener.h"
#include "engine/ui/pointer/inspection.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/online/login/eos_login_controller.h"
#include "framework/online/login/login_provider_registry.h"
#include "framework/presentation/localization/localization_manager.h"
#include "game/accounts/memory/auto_login_gate.h"
#include "game/accounts/memory/eos_session.h"
#include "game/accounts/providers/eos_auth_diagnostics.h"
#include "game/accounts/providers/eos_device_id.h"
#include "game/accounts/providers/login_installers.h"
#include "game/accounts/providers/native_login_helpers.h"
#include "game/accounts/providers/unsupported_providers.h"
#include "game/accounts/web/json_web_token.h"
#include "game/accounts/web/oauth_config.h"
#include "game/common/developer/runtime_environment_resolver.h"
#include "tests/game/game_test.h"
#include "tests/support/memory_server.h"

namespace orvale {
namespace {

using online::Result;
using testing::ElementsAre;

/// A phone whose sign-in sheet stays open until the test answers it.
struct Phone : PlatformSignIn, GoogleSignIn {
    bool HasActivity() const override { return true; }
    GoogleSignIn* Google() override { return this; }
    // Keeps the callback instead of calling it, so the attempt stays pending until the test calls
    // `answer` or something else ends it.
    void SignInWithGoogle(const std::string&, const std::string&,
                          std::function<void(std::optional<PlatformIdentity>)> done) override {
        answer = done;
    }

    std::function<void(std::optional<PlatformIdentity>)> answer;
};

/// A portal that knows the player only once linked, and whose logout fails.
struct NewcomersPortal : online::Portal {
    online::EpicAccountId LocalAccountId() const override { return account; }
    void Login(online::LoginCredentialType, online::Completion<const Answer&> done) override {
        done(Result::InvalidUser, {.continuanceToken = online::ContinuanceToken{}});
    }
    void LinkAccount(online::ContinuanceToken, online::Completion<const Answer&> done) override {
        // The inner assignment is made before `done` runs, so `LocalAccountId` already gives
        // `linked` inside the completion.
        done(Result::Success, {.account = account = {"linked"}});
    }
    void Logout(const online::EpicAccountId&, online::Completion<> done) override { done(Result::TimedOut); }

    online::EpicAccountId account;
};

class SignIn : public GameTest {
protected:
    SignIn() {
        InstallLoginProviders();
        controller = Spawn(R"({"components": {"EOSLoginController": {}}})")->GetComponent<EOSLoginController>();
        controller->OnLoginStarted.Subscribe(controller, [this] { heard.push_back("started"); });
        controller->OnLoginSucceeded.Subscribe(controller, [this] { heard.push_back("succeeded"); });
        controller->OnLoginFailed.Subscribe(controller, [this](const std::string& error) { heard.push_back(error); });
        controller->OnLogout.Subscribe(controller, [this] { heard.push_back("logout"); });
        AutoLoginGate::EnsureSubscribed();
    }

    // What was heard since the last call: the list is handed out and left empty. Tests that must
    // see a result before the game advances read `heard` directly.
    std::vector<std::string> Heard() {
        Step(15);
        return std::exchange(heard, {});
    }

    // Must come before the login that needs the phone. The returned reference is good only while
    // the provided pointer is held, so it must not outlive that registration.
    Phone& BecomeAPhone() {
        WriteContent(SO_OAuthConfig::Address, R"({"androidConfig": {"googleLoginClientID": "client"}})");
        const auto phone = std::make_shared<Phone>();
        Provide<PlatformSignIn>(phone);
        return *phone;
    }

    MemoryServer server;
    online::Client& client = server.AddLocalClient();
    Ref<EOSLoginController> controller;
    std::vector<std::string> heard;
};

TEST_F(SignIn, AFirstRunMakesAnAccountThatTheSilentSignInFindsAgain) {
    EXPECT_FALSE(AutoLoginGate::CreateLastProvider());
    controller->StartLogin("DeviceId");
    // Asked again while the first attempt is pending: it adds neither a second `started` nor a
    // failure.
    controller->StartLogin("DeviceId");
    EXPECT_THAT(Heard(), ElementsAre("started", "succeeded"));
    const auto user = controller->LocalProductUserId();

    // Goes round the controller, whose own `Logout` would make the gate forget the device; here
    // the remembered provider has to survive.
    client.Accounts().Logout();
    controller->StartLogin(AutoLoginGate::CreateLastProvider());
    EXPECT_THAT(Heard(), ElementsAre("started", "succeeded"));
    EXPECT_EQ(client.LocalUserId(), user);
    EXPECT_EQ(AutoLoginGate::LastLoginPlatform(), LoginProviderKind::Undefined);
    EXPECT_EQ(log.Count("Observing Connect auth expiration"), 1);
}

TEST_F(SignIn, LoggingOutForgetsTheDevice) {
    controller->StartLogin("DeviceId");
    Heard();
    // Raised by hand, so that the check after the logout shows it lowered.
    AutoLoginGate::SetLoggedInFlag(true);
    const auto user = client.LocalUserId();

    std::vector<bool> outcomes;
    // The second call finds nobody signed in and reports false without another `logout` event.
    // Both completions run before `Logout` returns, since `outcomes` is compared before the game
    // advances.
    for (int i = 0; i < 2; ++i) controller->Logout([&](bool success) { outcomes.push_back(success); });
    EXPECT_THAT(outcomes, ElementsAre(true, false));
    EXPECT_THAT(Heard(), ElementsAre("logout"));
    EXPECT_FALSE(EOSSession::IsLoggedIn() || AutoLoginGate::IsLoggedInFlag() || AutoLoginGate::CreateLastProvider());

    controller->StartLogin("DeviceId");
    EXPECT_THAT(Heard(), ElementsAre("started", "succeeded"));
    EXPECT_NE(client.LocalUserId(), user);
}

TEST_F(SignIn, EachFailureSaysWhy) {
    // An unregistered name is refused before the attempt begins: the call returns false and there
    // is no `started`.
    EXPECT_FALSE(controller->StartLogin("Apple"));
    EXPECT_THAT(Heard(), ElementsAre("Provider not registered: Apple"));
    controller->StartLogin("Google");
    EXPECT_THAT(Heard(), ElementsAre("started", "Failed to get Google ID token"));
    // Handing over the provider itself passes by the registry, so Apple's gets as far as its own
    // platform check although the name was refused above.
    controller->StartLogin(std::make_shared<AppleLoginProvider>());
    EXPECT_THAT(Heard(), ElementsAre("started", "Apple Sign In is only available on iOS/macOS devices"));
    controller->StartLogin(std::make_shared<SteamLoginProvider>());
    EXPECT_THAT(Heard(), ElementsAre("started", "Steam login is not supported on this platform"));
    controller->AutoLogin();
    EXPECT_THAT(Heard(), ElementsAre("started", "Auth login failed: NotFound"));
    server.Cut(client);
    controller->StartLogin("DeviceId");
    EXPECT_THAT(Heard(), ElementsAre("started", "Connect login failed: NoConnection"));
    EXPECT_EQ(controller->CurrentLoginProvider(), "");
}

TEST_F(SignIn, GoogleFailsAtOnceWithoutReadableSettings) {
    WriteContent(SO_OAuthConfig::Address, "damaged");
    controller->StartLogin("Google");
    // Reads `heard` without advancing the game, so the error has to come from within `StartLogin`.
    EXPECT_THAT(heard, ElementsAre("started", "SO_OAuthConfig is not found at Resources/OAuthConfig.asset"));
}

TEST_F(SignIn, AnAnswerAfterTheCancellationStillSignsIn) {
    controller->CancelLogin();
    controller->StartLogin("DeviceId");
    // Cancelling reports a failure but does not withdraw the request; when the server answers,
    // `succeeded` still follows.
    controller->CancelLogin();
    EXPECT_THAT(Heard(), ElementsAre("started", "Login cancelled by user", "succeeded"));
}

TEST_F(SignIn, APortalAccountIsLinkedButTheServerCannotVerifyIt) {
    Provide<online::Portal>(std::make_shared<NewcomersPortal>());
    controller->AutoLogin();
    EXPECT_THAT(Heard(), ElementsAre("started", "Connect login failed: InvalidCredentials"));
    EXPECT_EQ(controller->LocalEpicAccountId().text, "linked");

    controller->Logout([&](bool success) { heard.push_back(success ? "clean" : "unclean"); });
    EXPECT_THAT(Heard(), ElementsAre("logout", "unclean"));
    // The portal's logout timed out and left its own account in place, so this shows that the
    // controller drops the ID even when the logout fails.
    EXPECT_FALSE(controller->LocalEpicAccountId().IsValid());
}

TEST_F(SignIn, OnlyADeveloperIsToldWhichIdWasRefusedAndNobodyTheToken) {
    Phone& phone = BecomeAPhone();
    // Only the middle part is real data. `8812` occurs nowhere else, so finding it in the log
    // means that the claim was read from this token.
    const std::string token = "head." + Base64UrlEncode(R"({"sub": "8812"})") + ".signature";
    controller->StartLogin("Google");
    phone.answer(PlatformIdentity{token, "Ann"});
    EXPECT_THAT(Heard(), ElementsAre("started", "Connect login failed: InvalidCredentials"));

    // Three hints are asked for and one may be logged: this one comes before developer mode is on,
    // the next has it on but the wrong error, and the last meets both conditions.
    EOSAuthDiagnostics::TryLogDeploymentForbiddenHint("Connect login failed: AccessDenied");
    Spawn(R"({"components": {"RuntimeEnvironmentResolver": {}}})");
    RuntimeEnvironmentResolver::Instance()->SetDev(true);
    EOSAuthDiagnostics::TryLogDeploymentForbiddenHint("Connect login failed: NoConnection");
    EOSAuthDiagnostics::TryLogDeploymentForbiddenHint("Connect login failed: AccessDenied");
    EXPECT_EQ(log.Count("sub = 8812"), 1);
    EXPECT_EQ(log.Count(token), 0);
}

TEST_F(SignIn, APlatformsSignInIsRememberedAsTheDeviceOnceThatIsLinked) {
    AutoLoginGate::ApplyLogin("Steam");
    // Provider names are matched by case: `google` is ignored and `Steam` stays remembered.
    AutoLoginGate::ApplyLogin("google");
    EXPECT_EQ(AutoLoginGate::LastProvider(), LoginProviderKind::Steam);
    AutoLoginGate::ApplyLogin("Google");
    EXPECT_EQ(AutoLoginGate::LastProvider(), LoginProviderKind::Undefined) << "there is nobody to link to";

    const auto user = server.SignIn(client);
    // With the device's ID gone while the player stays signed in, `ApplyLogin` has to link the
    // device anew.
    EOSDeviceId::Delete();
    AutoLoginGate::ApplyLogin("Google");
    Heard();
    EXPECT_EQ(log.Count("Device ID linked to PUID " + user.text), 1);

    client.Accounts().Logout();
    controller->StartLogin(AutoLoginGate::CreateLastProvider());
    Heard();
    EXPECT_EQ(client.LocalUserId(), user);
    EXPECT_EQ(AutoLoginGate::LastLoginPlatform(), LoginProviderKind::Google);
}

TEST_F(SignIn, ADeviceThatLeadsToAnotherAccountIsTakenOverByTheOneSignedIn) {
    const auto user = server.SignIn(client);
    EOSDeviceId::Delete();
    Heard();
    // A second client on the same device signs in as somebody else, so the device now leads to
    // that account. Were the two users equal, there would be nothing to take over.
    ASSERT_NE(server.SignIn(server.AddClientOnDeviceOf(client)), user);
    AutoLoginGate::ApplyLogin("Google");
    Heard();
    EXPECT_EQ(log.Count("TransferDeviceIdAccount succeeded"), 1);

    client.Accounts().Logout();
    controller->StartLogin(AutoLoginGate::CreateLastProvider());
    Heard();
    EXPECT_EQ(client.LocalUserId(), user);
}

// An unavailable entry does not count: 3 is the highest priority but unavailable, so 2 wins with
// `DeviceId`; once that is taken out, 1 is left with `Epic`.
TEST_F(SignIn, TheRegistryOffersTheHighestAvailablePriority) {
    const auto persistent = []() -> std::shared_ptr<ILoginProvider> {
        return std::make_shared<EpicLoginProvider>(true);
    };
    const auto device = [] { return LoginProviderRegistry::Create("DeviceId"); };
    LoginProviderRegistry::RegisterAutoLogin(persistent, [] { return true; }, 1);
    LoginProviderRegistry::RegisterAutoLogin(device, [] { return true; }, 2);
    LoginProviderRegistry::RegisterAutoLogin(persistent, [] { return false; }, 3);
    EXPECT_EQ(LoginProviderRegistry::GetAutoLoginProvider()->ProviderType(), "DeviceId");
    LoginProviderRegistry::UnregisterAutoLogin(device);
    EXPECT_EQ(LoginProviderRegistry::GetAutoLoginProvider()->ProviderType(), "Epic");
}

TEST_F(SignIn, ALinkThatTheServerCannotAnswerIsTriedTwiceAndThenDropped) {
    server.SignIn(client);
    AutoLoginGate::ApplyLogin("DeviceId");
    // One refusal for each of the two tries. The gate then logs once and remembers no provider,
    // but the player's session goes on.
    for (int i = 0; i < 2; ++i) server.FailNext<protocol::Identify>(Result::TooManyRequests);
    AutoLoginGate::ApplyLogin("Google");
    Heard();
    EXPECT_EQ(log.Count("Device token login unexpected result: TooManyRequests"), 1);
    EXPECT_EQ(AutoLoginGate::LastProvider(), LoginProviderKind::Undefined);
    EXPECT_TRUE(EOSSession::IsLoggedIn());
}

TEST_F(SignIn, ApplesSheetIsUpdatedOnlyUntilItAnswers) {
    struct Sheet : PlatformSignIn, AppleSignIn {
        AppleSignIn* Apple() override { return this; }
        void LoginWithAppleId(std::function<void(PlatformIdentity)> onSuccess,
                              std::function<void(std::string)>) override {
            answer = onSuccess;
        }
        void Update() override {
            // Answers on the third update exactly, so the callback runs once even if updates went
            // on. `Heard` advances the game by 15, so a count still at 3 shows that the answer
            // ended them.
            if (++updates == 3) answer({"token", "user"});
        }

        std::function<void(PlatformIdentity)> answer;
        int updates = 0;
    };
    const auto sheet = std::make_shared<Sheet>();
    Provide<PlatformSignIn>(sheet);
    EOSAppleLoginHelper::RequestTokenAndUsername([&](const auto& identity) { heard.push_back(identity.name); });
    EXPECT_THAT(Heard(), ElementsAre("user"));
    EXPECT_EQ(sheet->updates, 3);
}

class SignInPopup : public SignIn {
protected:
    // Brings up the base scene and waits for localisation before the popup is shown. English is
    // set because `ShowsError` looks for English words; the last second gives the popup time to
    // open.
    void Open() {
        Spawn(R"({"mould": "Assets/Mould/Kit/SceneBase.mould"})");
        Await(LocalizationManager::Instance().SetupAsync());
        LocalizationManager::Instance().SetLanguage(LanguageType::En);
        PopupManager::Instance()->ShowPopup("EosLoginPopup");
        RunFor(1);
    }

    // Returns a copy, since `controls` ends with the call. Tests take `.value()`, which throws
    // when the button is not there.
    static std::optional<UiInspection::ReachableControl> Button(std::string_view name) {
        const auto controls = InspectUi().controls;
        const auto found = std::ranges::find(controls, name, &UiInspection::ReachableControl::name);
        return found != controls.end() ? std::optional(*found) : std::nullopt;
    }

    // Knows the error by the start of its English text, so it works only in the language that
    // `Open` sets.
    static bool ShowsError() {
        return std::ranges::any_of(InspectUi().texts, [](auto& shown) { return shown.text.starts_with("Could not"); });
    }

    static size_t OpenPopups() { return PopupManager::Instance()->Stack().size(); }
};

TEST_F(SignInPopup, StaysOpenAfterAFailureAndClosesAfterASuccess) {
    Open();
    EXPECT_FALSE(Button("Google") || ShowsError());
    Click(Button("Policy").value().point);
    EXPECT_THAT(UrlOpener::Instance().Opened(), ElementsAre(testing::EndsWith("/privacypolicy")));

    server.Cut(client);
    Click(Button("DeviceId").value().point);
    EXPECT_TRUE(RunUntil(ShowsError));
    RunFor(2);
    EXPECT_FALSE(ShowsError());

    server.Restore(client);
    Click(Button("DeviceId").value().point);
    RunFor(2);
    EXPECT_EQ(OpenPopups(), 0);
    EXPECT_TRUE(EOSSession::IsLoggedIn() && AutoLoginGate::IsLoggedInFlag());
}

TEST_F(SignInPopup, GivesUpQuietlyAfterTenSeconds) {
    // Nobody calls `answer` in this test, so only the time limit can end the attempt. It is
    // checked from both sides: still pending at 9.5 seconds, cancelled by 10.5.
    BecomeAPhone();
    Open();
    Click(Button("Google").value().point);
    RunFor(9.5f);
    EXPECT_EQ(OpenPopups(), 2);
    EXPECT_THAT(heard, ElementsAre("started"));
    RunFor(1);
    EXPECT_THAT(heard, ElementsAre("started", "Login cancelled by user"));
    EXPECT_FALSE(ShowsError());
    RunFor(1);
    EXPECT_TRUE(Button("Google").value().isEnabled);
}

TEST_F(SignInPopup, ClosingItCancelsTheAttemptAndLeavesNothingBehind) {
    BecomeAPhone();
    Open();
    // Started through the controller and not by a click: closing the popup must cancel even an
    // attempt that its buttons did not start.
    controller->StartLogin("Google");
    PopupManager::Instance()->HidePopup("EosLoginPopup");
    RunFor(2);
    EXPECT_THAT(heard, ElementsAre("started", "Login cancelled by user"));
    EXPECT_EQ(OpenPopups(), 0);
}

TEST_F(SignInPopup, IsLegibleInEveryLanguage) {
    Open();
    controller->StartLogin("Apple");
    for (const LanguageType language : LocalizationManager::SupportedTypes) {
        LocalizationManager::Instance().SetLanguage(language);
        Step();
        const auto texts = InspectUi().texts;
        // Without this count an empty list would pass the loop below unchecked.
        EXPECT_EQ(texts.size(), 7);
        for (const auto& shown : texts) EXPECT_FALSE(shown.overflows || !shown.missingGlyphs.empty()) << shown.text;
    }
}

}  // namespace
}  // namespace orvale
