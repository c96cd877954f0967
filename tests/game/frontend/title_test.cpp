/*
 * Runs the start of the game, from boot to title and beyond, against two kinds of server. One
 * fixture uses a real server behind a proxy, to test downloads, registration and the title's
 * popups. The other replaces the HTTP client with one that holds requests back and ends them by
 * the game's clock, so that long timeouts can be tested. Both open the remote catalogue on a cache
 * inside the test's data folder, and the tests then boot a scene and press on.
 */
#include <fstream>

#include "engine/http/http_client.h"
#include "engine/http/http_transfer.h"
#include "engine/http/remote_catalogue.h"
#include "engine/system/application.h"
#include "engine/system/clipboard.h"
#include "engine/time/clock.h"
#include "engine/time/phase.h"
#include "framework/core/save/save_file.h"
#include "framework/core/state/game_manager.h"
#include "server/server.h"
#include "tests/game/frontend/screen_test.h"
#include "tests/support/faulty_proxy.h"

namespace orvale {
namespace {

/// A real server with one remote file of 1.5 MB, behind a proxy that can spoil its delivery.
class TitleTest : public ScreenTest {
protected:
    TitleTest() {
        const auto films = served.Path() / "Assets/AddressableAssets/Movie/Stage";
        std::filesystem::create_directories(films);
        std::ofstream(served.Path() / "catalogue.json")
            << R"({"labels": {"remote": ["Assets/AddressableAssets/Movie/Stage/"]}})";
        // 1,572,864 bytes are 1.5 times 1024 times 1024, which the question shows as 1.50 MB.
        std::ofstream(films / "spare.bin") << std::string(1'572'864, 'x');
        // The order matters: the server is given the folder filled above, the proxy takes the
        // server's address, and the client takes the proxy's, so that requests pass through the
        // proxy.
        server.emplace(server::Options{.dataDir = dataFolder.Path() / "server", .contentDir = served.Path()});
        proxy.emplace(server->Address(), std::string(protocol::BundlePathPrefix));
        HttpClient::Instance().SetServer(proxy->Address());
        RemoteCatalogue::Instance().Open(dataFolder.Path() / "cache");
    }

    void AnswerDownloadQuestion(std::string_view button) {
        PressButton("Play");
        // The size on screen tells that the question is up and that the remote file was found
        // missing from the cache.
        ASSERT_TRUE(RunUntil([] { return Shows("1.50 MB"); }));
        RunFor(0.5f);
        PressButton(button);
    }

    TempFolder served;
    std::optional<server::Server> server;
    std::optional<FaultyProxy> proxy;
};

/// A server that takes every request and answers none, so that each ends at its own timeout by the game's clock; or,
/// with `answersAfter`, one that answers each with an error status that long after it was made.
struct UnansweringHttp : HttpClient {
    struct Waiting {
        std::shared_ptr<HttpTransfer> transfer;
        double since = 0;
    };

    std::shared_ptr<HttpTransfer> Start(HttpRequest request) override {
        const auto transfer = std::make_shared<HttpTransfer>(std::move(request));
        waiting.push_back({transfer, Now()});
        // Keeps the time of the very first request, from which a test can measure the whole
        // start-up.
        if (!first) first = Now();
        return transfer;
    }

    // Ends every request that is due and drops it from the list. With answersAfter at 20, a
    // request made at second 5 ends in the first frame at or after second 25. Without it, the
    // request's own timeout takes the place of the 20 and the outcome is a time-out instead of a
    // 503.
    void Answer() {
        std::erase_if(waiting, [this](const Waiting& request) {
            const auto timeout = std::chrono::duration<double>(request.transfer->request.timeout).count();
            if (Now() < request.since + answersAfter.value_or(timeout)) return false;
            request.transfer->Finish(answersAfter
                                         ? HttpResponse{HttpResponse::Outcome::ProtocolError, 503, "", "HTTP/1.1 503"}
                                         : HttpResponse{.error = "Operation timed out", .isTimedOut = true});
            ++answered;
            return true;
        });
    }

    static double Now() { return Service<Clock>().Seconds(); }

    std::optional<double> answersAfter;
    std::optional<double> first;
    int answered = 0;
    std::vector<Waiting> waiting;
    // Declared last, so it is destroyed first and no frame can reach the list after that is gone.
    ScopedSubscription frames = OnPhase(Phase::Network).Subscribe([this] { Answer(); });
};

class StartUpTest : public ScreenTest {
protected:
    StartUpTest() {
        // The replacement has to be in place before a test boots, so that the game's requests go
        // to it.
        Provide<HttpClient>(http);
        http->SetServer(*ServerAddress::Parse("https://play.example:443"));
        RemoteCatalogue::Instance().Open(dataFolder.Path() / "cache");
    }

    std::shared_ptr<UnansweringHttp> http = std::make_shared<UnansweringHttp>();
};

TEST_F(StartUpTest, AServerThatNeverAnswersHoldsTheTitleForOneTimeoutAndFailsTheRestAtOnce) {
    Boot("BootScene");
    ASSERT_TRUE(RunUntil([] { return CanPress("Play"); }));
    // The limit leaves room for one timeout but not for a series of them, so the requests after
    // the first failures have to be refused without waiting, as the Unreachable lines show.
    EXPECT_LT(UnansweringHttp::Now() - *http->first, 36);
    EXPECT_EQ(log.Count("Dev user check failed"), 1);
    EXPECT_EQ(log.Count("Failed to get server version"), 1);
    EXPECT_GE(log.Count("Unreachable"), 2);
}

TEST_F(StartUpTest, AServerThatAnswersSlowlyIsAskedEverything) {
    // An error status is still an answer, so the server must not be written off as unreachable. At
    // 20 seconds each, the 120 seconds below leave time for several requests made one after
    // another.
    http->answersAfter = 20;
    Boot("BootScene");
    RunFor(120);
    EXPECT_TRUE(CanPress("Play"));
    EXPECT_EQ(log.Count("Unreachable"), 0);
    EXPECT_EQ(log.Count("Failed to get server version"), 1);
    EXPECT_GE(http->answered, 4);
}

TEST_F(TitleTest, ACutDownloadShowsTheFailureRebootsAndSucceedsOnTheNextTry) {
    Boot("BootScene");
    // With the consent saved, Play leads on to the mode select screen and its Solo button instead
    // of the oath.
    SaveFile::Instance().SetBool("WrittenOath", true);
    proxy->fault = FaultyProxy::Fault::CutHalfway;
    // Cancelling must bring the player back to the title, because the next line presses Play again
    // and expects the same question.
    AnswerDownloadQuestion("Cancel");
    AnswerDownloadQuestion("Confirm");
    ASSERT_TRUE(RunUntil([] { return IsOpen("DownloadConnectionFailurePopup"); }));
    RunFor(5);
    // Only the catalogue may be in the cache; half a file left behind could pass for a finished
    // one.
    for (const auto& file : std::filesystem::directory_iterator(dataFolder.Path() / "cache")) {
        EXPECT_EQ(file.path().filename(), "catalogue.json");
    }

    proxy->fault = FaultyProxy::Fault::None;
    // Confirming the failure restarts the game, so Play and the question have to be gone through
    // once more.
    PressButton("Confirm");
    AnswerDownloadQuestion("Confirm");
    EXPECT_TRUE(RunUntil([] { return Shows("1.5 / 1.5 MB"); }));
    EXPECT_TRUE(RunUntil([] { return CanPress("Solo"); }));
    // Nothing is left to fetch, which shows that the file was stored and not merely counted.
    EXPECT_EQ(Await(RemoteCatalogue::Instance().DownloadSize({"remote"})), 0);
    EXPECT_EQ(log.Count("環境です"), 1);
}

TEST_F(TitleTest, WithoutAServerTheTitleStillLeadsOn) {
    // The client knows only the proxy's address, so removing the proxy cuts it off from the
    // server.
    proxy.reset();
    Boot("BootScene");
    PressButton("Play");
    EXPECT_TRUE(RunUntil([] { return CanPress("Agree"); }));
}

TEST_F(TitleTest, AFailedStartLeavesTheTitleToTapAgain) {
    WriteContent("Assets/Scenes/WrittenOathScene.tableau", "damaged");
    proxy.reset();
    Boot("TitleScene");
    // The log count adds up over both passes, so reaching 2 proves that the second tap was
    // accepted and tried the scene again.
    for (const int failures : {1, 2}) {
        RunFor(0.2f);
        PressButton("Play");
        EXPECT_TRUE(RunUntil([&] { return log.Count("シーン遷移失敗(OnPlay): ") == failures; }));
    }
}

TEST_F(TitleTest, TheVersionShownFollowsTheApplicationsOnceTheTitleIsUp) {
    proxy.reset();
    Boot("TitleScene");
    ASSERT_TRUE(RunUntil([] { return CanPress("Play"); }));
    // A reference to the live value, so the assignment below changes what the running title reads.
    std::string& version = Application::Instance().version;
    EXPECT_TRUE(Shows("v" + version));

    version = "98.7.6";
    Step();
    EXPECT_TRUE(Shows("v98.7.6"));
}

TEST_F(TitleTest, TheIdIsCopiedWhileHiddenAndRegisteredOnce) {
    BootDesk();
    GameManager::Instance().LoadUserID();
    const std::string id = GameManager::Instance().UserID;
    Open("RegisterMenuPopup");
    // The id is copied while the popup still hides it; only ShowId puts it on screen.
    PressButton("Action");
    EXPECT_EQ(Clipboard::Instance().Text(), id);
    EXPECT_FALSE(Shows(id));
    PressButton("ShowId");
    EXPECT_TRUE(Shows(id));

    PressButton("Register");
    EXPECT_TRUE(RunUntil([] { return IsOpen("TitleRegisterSuccessPopup"); }));
    EXPECT_TRUE(SaveFile::Instance().GetBool("IsRegister"));
}

TEST_F(TitleTest, TheTitleAndItsPopupsAreLegibleInEveryLanguage) {
    Boot("TitleScene");
    ASSERT_TRUE(RunUntil([] { return CanPress("Play"); }));
    ExpectLegibleInEveryLanguage();
    for (const std::string popup :
         {"TitleMenuPopup", "CacheClearPopup", "NeedsUpdatePopup", "LogoutPopup", "MemberInquiryPopup",
          "RegisterMenuPopup", "RegisterSuccessPopup", "DownloadPopup", "ConnectionFailurePopup",
          "ConnectingPopupController", "CompleteNormalPopup", "CompleteHardPopup"}) {
        SCOPED_TRACE(popup);
        Open(popup);
        ExpectLegibleInEveryLanguage();
        PopupManager::Instance()->HidePopup(popup);
        // Each popup must be gone before the next opens, so that a fault is reported under the
        // right name.
        ASSERT_TRUE(RunUntil([&] { return !IsOpen(popup); }));
    }
}

}  // namespace
}  // namespace orvale
