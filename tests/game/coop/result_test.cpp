/*
 * Checks the co-op result in two layers. The first tests run the pay and report-list calculations
 * directly on small salary tables, including values that a partner could send out of range. The
 * scene tests then open the real result scene with a filled record, with a second client on an
 * in-memory server as the partner, and press its buttons. They cover the way back to the room,
 * where the host ends the game and the guest waits for that, and the ways a lobby can be lost.
 * Both layers share the record type and the report helper, so a record must keep its own-report
 * list and count consistent.
 */
#include <climits>
#include <cmath>
#include <limits>

#include "engine/scene/world.h"
#include "engine/system/device.h"
#include "framework/core/save/save_file.h"
#include "framework/core/scenes/scene_manager.h"
#include "framework/online/lobby/eos_lobby_manager.h"
#include "game/common/options/game_option.h"
#include "game/coop/result/merged_report_sheet.h"
#include "game/coop/result/multi_result_pay.h"
#include "tests/game/frontend/screen_test.h"
#include "tests/support/memory_server.h"

namespace orvale {
namespace {

using enum LanguageType;

// The occurrence is at 0, so the reporting time is also how long the report took, which decides
// its bonus rate.
AnomalyData Report(int id, int reportingMillisecond, int description = 100101) {
    return {.reportAnomalyId = id,
            .descriptionRawTextId = description,
            .salaryBonusId = 3,
            .occurrenceMillisecond = 0,
            .reportingMillisecond = reportingMillisecond};
}

/// The sums of the result scene's tables: a wage of 1,000 and an allowance of 500, a bonus of 300 that quick reports
/// raise by half, and a quarter taken in tax.
class MultiPay : public GameTest {
protected:
    MultiPay() {
        WriteContent(SalaryTables::SalaryLocalizationMasterAddress, R"({"Datas": [
            {"Id": 1, "JPY": 1000}, {"Id": 2, "JPY": 500}, {"Id": 3, "JPY": 300}, {"Id": 9, "JPY": 20000}]})");
        WriteContent(SalaryTables::StageSalaryListMasterAddress,
                     R"({"Datas": [{"StageId": 10000110, "HourlyWageId": 1, "AllowanceId": 2}]})");
        // Rates are in thousandths and thresholds in milliseconds, inclusive: a report after
        // exactly 1000 earns 300 * 1.5 = 450, one after 3000 earns 300.
        WriteContent(SalaryTables::SalaryBonusRateMasterAddress,
                     R"({"Datas": [{"Threshold": 1000, "Rate": 1500}, {"Threshold": 5000, "Rate": 1000}]})");
        // 25000 stands for a quarter, so this rate has two more digits than the bonus rates.
        WriteContent(SalaryTables::SalaryTaxRateMasterAddress, R"({"Datas": [{"TaxId": 9, "Rate": 25000}]})");
        Await(LocalizationManager::Instance().SetupAsync());
        // Only whole hours are paid: 6.7 hours give 6 * 1,000 = 6,000.
        record.gameTime = 6.7f;
    }

    Payroll Japanese() { return Payroll(Await(SalaryTables::LoadAsync(10000110)), Ja); }

    ResultSceneData record;
};

TEST_F(MultiPay, EachPlayerIsPaidForTheirOwnReportsAndOneAllowance) {
    const std::vector mine{Report(1, 1000), Report(2, 3000)};
    const std::vector all{Report(1, 1000), Report(2, 3000), Report(3, 500)};
    struct Case {
        const char* shift;
        std::vector<AnomalyData> mine;
        int myCount;
        const char *total, *tax, *net;
    };
    // Split: 6,000 + 500 + 450 + 300 = 7,250, whose quarter, 1,812.5, is rounded up to 1,813,
    // leaving 5,437. A count of -1 means that the reports were not split, so all three are paid:
    // 450 more. A count of 0 means that they were split and none is the player's, although the
    // list is empty in both cases.
    for (const Case& shift :
         {Case{"split", mine, 2, "7,250", "1,813", "5,437"}, Case{"not split", {}, -1, "7,700", "1,925", "5,775"},
          Case{"none of them mine", {}, 0, "6,500", "1,625", "4,875"}}) {
        record.reportedAnomalys = all;
        record.myReportedAnomalys = shift.mine;
        record.myReportedAnomalyCount = shift.myCount;
        const ShiftPay pay = MultiResultPay::Calculate(record, Japanese());
        EXPECT_EQ(pay.format.ConvertToText(pay.hourlyWagePay), "6,000") << shift.shift;
        EXPECT_EQ(pay.allowancePay, 500) << shift.shift;
        EXPECT_EQ(pay.format.ConvertToText(pay.totalSalaryPay), shift.total) << shift.shift;
        EXPECT_EQ(pay.format.ConvertToText(pay.taxPay), shift.tax) << shift.shift;
        EXPECT_EQ(pay.format.ConvertToText(pay.NetPay()), shift.net) << shift.shift;
    }
}

TEST_F(MultiPay, TheMergedListIsInReportingOrderAndNamesWhoReported) {
    const MultiReporter self{"Mizuki", "Ja"}, anonymous{"", "Ja"};
    struct Case {
        const char* shift;
        std::vector<AnomalyData> all, mine;
        std::string partnerName;
        MultiReporter self;
        std::vector<std::string> reporters;
    };
    for (const Case& shift : {
             // By time the order is 8, 7, 9: reports 7 and 9 tie at 5000 and stay as listed, so a
             // stable sort is needed. Reports 8 and 9 are the player's own, which gives the three
             // names expected.
             Case{"a tie keeps the list's order",
                  {Report(7, 5000), Report(8, 3000), Report(9, 5000)},
                  {Report(8, 3000), Report(9, 5000)},
                  "Somchai",
                  self,
                  {"Mizuki", "Somchai", "Mizuki"}},
             Case{"nameless players", {Report(1, 10), Report(2, 20)}, {Report(2, 20)}, "", anonymous, {"---", ""}},
             Case{"not split", {Report(1, 10), Report(2, 20)}, {}, "Aki", self, {"Aki", "Aki"}},
         }) {
        record.reportedAnomalys = shift.all;
        record.myReportedAnomalys = shift.mine;
        record.partnerUserName = shift.partnerName;
        record.partnerLanguageCode = "Th";
        const auto merged =
            MultiResultPay::GetMergedReportList(record, Japanese(), shift.self, MultiResultPay::Partner(record));
        std::vector<std::string> reporters;
        for (const MultiMergedReportData& row : merged) {
            reporters.push_back(row.reporterName);
            // Checked against the name, so a row can't pair one player's name with the other's
            // language.
            EXPECT_EQ(row.reporterLanguageCode, row.reporterName == shift.self.name ? "Ja" : "Th") << shift.shift;
        }
        EXPECT_EQ(reporters, shift.reporters) << shift.shift;
    }

    record.reportedAnomalys = {Report(1, 4000), Report(2, 900)};
    const auto merged = MultiResultPay::GetMergedReportList(record, Japanese(), self, self);
    // Sorting puts the report after 900 first, although it is second in the record: 300 * 1.5 =
    // 450. The one after 4000 earns the plain 300.
    EXPECT_EQ(merged[0].rate, 1.5f);
    EXPECT_EQ(merged[0].pay, 450);
    EXPECT_EQ(merged[1].pay, 300);
}

TEST_F(MultiPay, WhateverThePartnerSendsCanBeShown) {
    const float huge = std::numeric_limits<float>::max();
    // NaN and negative infinity become 0 hours, and a huge value is cut to 24. For 2.9999 the
    // minutes are rounded down, 0.9999 * 60 = 59.99 to 59, so the text never reaches 02:60.
    for (const auto& [hours, text] : {std::pair{std::nanf(""), "00:00-00:00"},
                                      {-std::numeric_limits<float>::infinity(), "00:00-00:00"},
                                      {huge, "00:00-24:00"},
                                      {2.9999f, "00:00-02:59"}}) {
        record.gameTime = hours;
        const ResultSceneData shown = MultiResultPay::Sanitized(record);
        EXPECT_EQ(Payroll::GetBetweenBusinessHoursText(shown.gameTime), text) << hours;
        EXPECT_TRUE(std::isfinite(MultiResultPay::Calculate(shown, Japanese()).NetPay())) << hours;
    }

    // The first anomaly refers to texts that exist and passes unchanged. In the second neither id
    // has a row, so both strings are emptied whole, including the plain CAM2 part.
    record.unresolvedAnomalys = {{"<100101>", "CAM1 <190001>"}, {"<99999999>", "CAM2 <1|x>"}};
    record.reportedAnomalys = {Report(1, 10, 99999999), Report(2, INT_MAX, 100101)};
    // The time taken would be INT_MAX - INT_MIN = 4294967295, which doesn't fit an int. Wrapped,
    // it would be -1 and look like the quickest report instead of the slowest.
    record.reportedAnomalys[1].occurrenceMillisecond = INT_MIN;
    const ResultSceneData shown = MultiResultPay::Sanitized(record);
    EXPECT_EQ(shown.unresolvedAnomalys[0], record.unresolvedAnomalys[0]);
    EXPECT_EQ(shown.unresolvedAnomalys[1], (UnresolvedAnomaly{"", ""})) << "no row has the id 1, whatever the fallback";

    const auto merged = MultiResultPay::GetMergedReportList(shown, Japanese(), {}, {});
    // Report 1 comes first because it was reported at 10; its text id has no row, so its
    // description is emptied, just as in the pay list below.
    EXPECT_EQ(merged[0].descriptionRawText, "");
    EXPECT_EQ(merged[1].descriptionRawText, "<100101>");
    EXPECT_EQ(merged[1].rate, 0) << "the slowest report possible";
    EXPECT_EQ(MultiResultPay::Calculate(shown, Japanese()).reportedAnomalyPayList[0].descriptionRawText, "");
}

/// The co-op result in a lobby, with a bare client as the partner.
class MultiResultScene : public ScreenTest {
public:
    MultiResultScene() {
        // Set before the boot, so that the game starts in English whatever the machine's own
        // language is.
        Device::Instance().language = "en-US";
        for (const std::string scene : {"MultiHomeScene", "ModeSelectScene"}) {
            WriteContent("Assets/Scenes/" + scene + ".tableau",
                         R"({"objects": [{"components": {"Canvas": {}, "Text": {"text": ")" + scene + R"("}}}]})");
        }
        Boot();
        SaveFile::Instance().SetInt(GameOption::GetKey("LanguageType"), static_cast<int>(En));
        SaveFile::Instance().SetString("user_name", "Mizuki");
        record.isSuccess = true;
        record.gameTime = 5;
        record.currentInGameSceneData.SetData(InGameMode::Multi, 100001, 10, "", 5, 1, 2);
        record.reportedAnomalys = {Report(1, 2000), Report(2, 4000, 100201), Report(3, 3000, 100301)};
        // Only the second of the three reports is the player's own, and the count below has to
        // agree with this list.
        record.myReportedAnomalys = {Report(2, 4000, 100201)};
        record.myReportedAnomalyCount = 1;
        record.partnerUserName = "Somchai";
        record.partnerLanguageCode = "Th";
        lobbies = EOSLobbyManager::Instance();
    }

    void Host() {
        Await(lobbies->CreateLobby({.MaxPlayers = 2}));
        // The partner can join only once the lobby exists, and the steps after it let the join
        // arrive before the game starts.
        partner.Lobbies().Join(lobbies->Session().LobbyId(), "", {});
        Step(10);
        Await(lobbies->StartGame());
        Step(10);
    }

    void JoinTheGameOfThePartner() {
        partner.Lobbies().Create({.maxMembers = 2}, {});
        // The lobby must have been created before its attributes are written, because the write
        // looks up the lobby the partner is in.
        Step(3);
        // The room code is what the player joins by, and the game is already marked as started, as
        // it is when a shift ends.
        PartnerWrites({{"ROOM_CODE", "000042"}, {"GAME_STARTED", "1"}});
        Await(lobbies->JoinLobby("000042"));
        Step(10);
    }

    std::string Lobby() const { return partner.Lobbies().Joined()->lobbyId; }

    // The partner must be in a lobby, since its id is read here without a check; the steps let the
    // change reach the player.
    void PartnerWrites(online::Attributes attributes) {
        partner.Lobbies().Update(partner.Lobbies().Joined()->lobbyId, {.attributes = std::move(attributes)}, {});
        Step(3);
    }

    void Enter() {
        Await(SceneManager::Instance().ChangeSceneAsync(SceneInfo::Kind::MultiResultScene,
                                                        std::make_shared<ResultSceneData>(record)));
        // Returns only once the page takes input, so a test may press a button right away.
        ASSERT_TRUE(RunUntil([] { return CanPress("ReturnRoom"); }));
    }

    static bool IsIn(const std::string& scene) { return static_cast<bool>(World::Instance().FindScene(scene)); }

    // The order matters: clients are made from the server, and the sign-ins below need both
    // clients.
    MemoryServer server;
    online::Client& local = server.AddLocalClient();
    online::Client& partner = server.AddClient();
    ProductUserId localId = server.SignIn(local);
    ProductUserId partnerId = server.SignIn(partner);
    Ref<EOSLobbyManager> lobbies;
    ResultSceneData record;
};

TEST_F(MultiResultScene, ThePartnerIsNamedLiterallyAndTheSheetListsBothPlayers) {
    // The name looks like a bold tag and a text reference, and the language code is no real one.
    // Both come from the partner, so the name must appear as typed.
    record.partnerUserName = "<b><99999>";
    record.partnerLanguageCode = "99";
    record.myReportedAnomalys.clear();
    // Six reports of her own and one of the partner's, so that the merged sheet and the payslip
    // have different contents.
    for (int id = 10; id < 16; ++id) record.myReportedAnomalys.push_back(Report(id, id * 1000));
    record.myReportedAnomalyCount = 6;
    record.reportedAnomalys = record.myReportedAnomalys;
    record.reportedAnomalys.push_back(Report(4, 1000, 99999999));
    record.gameTime = std::nanf("");
    Enter();
    EXPECT_TRUE(Shows("To: Mizuki"));
    EXPECT_TRUE(Shows("With: <b><99999>"));
    EXPECT_TRUE(Shows("00:00-00:00"));
    ExpectLegibleInEveryLanguage();
    // Back to English, after the check across languages, for the rest of the test.
    LocalizationManager::Instance().SetLanguage(En);

    PressButton("OpenReports");
    RunFor(0.5f);
    const size_t mergedRows = FindComponents<MultiMergedReportInfo>().size();
    EXPECT_EQ(mergedRows, MultiMergedReportDetailController::LeastReportRows);
    EXPECT_TRUE(Shows("Mizuki") && Shows("<b><99999>"));
    // An open sheet blocks the page below it, so the way back can't be pressed until the sheet is
    // closed.
    EXPECT_FALSE(CanPress("ReturnRoom"));
    PressButton("CloseReports");

    PressButton("OpenPayslip");
    RunFor(0.5f);
    EXPECT_EQ(FindComponents<SalaryDetailAnomalyInfo>().size(), 6) << "the payslip lists only her own";
    PressButton("ClosePayslip");
    EXPECT_TRUE(CanPress("ReturnRoom"));
}

TEST_F(MultiResultScene, TheHostEndsTheGameOnItsWayBackToTheRoom) {
    record.partnerLanguageCode = "Ja";
    Host();
    Enter();
    // This line is written in the partner's language, Japanese here, although the player's own
    // setting is English.
    EXPECT_TRUE(Shows("同勤務者　Somchai 殿"));
    ASSERT_EQ(lobbies->Session().Attribute("GAME_STARTED"), "1");

    PressButton("ReturnRoom");
    ASSERT_TRUE(RunUntil([] { return IsIn("MultiHomeScene"); }));
    // By the time the room is open, the host has put the lobby back into its state before the
    // game, so a new one can be started from it.
    EXPECT_EQ(lobbies->Session().Attribute("GAME_STARTED"), "0");
    EXPECT_EQ(lobbies->Session().Attribute("ORIGINAL_MEMBERS"), "");
    EXPECT_FALSE(lobbies->GameStarted());
    EXPECT_EQ(log.Count("ロビー属性クリア成功"), 1);
}

TEST_F(MultiResultScene, AReturnThatFailsToLoadTheRoomCanBeTriedAgain) {
    Host();
    Enter();
    const std::string room = R"({"objects": [{"components": {"Canvas": {}, "Text": {"text": "MultiHomeScene"}}}]})";
    // The scene file can't be read, so the change fails after the button was pressed; the result
    // scene must stay open and the button must work again.
    WriteContent("Assets/Scenes/MultiHomeScene.tableau", "broken");
    PressButton("ReturnRoom");
    ASSERT_TRUE(RunUntil([&] { return log.Count("シーン遷移失敗(OnReturnMenu): ") == 1; }));
    EXPECT_EQ(log.Count("MultiResultContentControllerBase]</color> シーン遷移失敗"), 1) << "written by the co-op page";
    EXPECT_TRUE(IsIn("MultiResultScene"));

    WriteContent("Assets/Scenes/MultiHomeScene.tableau", room);
    PressButton("ReturnRoom");
    EXPECT_TRUE(RunUntil([] { return IsIn("MultiHomeScene"); }));
}

TEST_F(MultiResultScene, TheGuestWaitsForTheHostToEndTheGameButNotForLong) {
    JoinTheGameOfThePartner();
    Enter();
    PressButton("ReturnRoom");
    RunFor(5.1f);
    // 26 looks 0.2 s apart take about 5.2 s, so after 5.1 s the guest is still waiting. The game
    // was never marked as ended, so it leaves by the timeout.
    EXPECT_TRUE(IsIn("MultiResultScene")) << "26 looks, 0.2 s apart";
    ASSERT_TRUE(RunUntil([] { return IsIn("MultiHomeScene"); }));
    EXPECT_EQ(log.Count("ゲスト: ロビー属性クリア確認がタイムアウト（5秒）"), 1);

    // The player is still in the partner's lobby with the game marked as started, so the same wait
    // begins again.
    Enter();
    PressButton("ReturnRoom");
    RunFor(1);
    EXPECT_TRUE(IsIn("MultiResultScene"));
    // This time the host ends the game during the wait, and the next look, at most 0.2 s later,
    // lets the guest go without the timeout.
    PartnerWrites({{"GAME_STARTED", "0"}, {"ORIGINAL_MEMBERS", ""}});
    RunFor(0.5f);
    EXPECT_TRUE(IsIn("MultiHomeScene"));
    EXPECT_EQ(log.Count("ゲスト: ロビー属性クリアを確認"), 1);
}

TEST_F(MultiResultScene, ALostLobbyIsExplainedAndLeadsToTheModeSelect) {
    struct Case {
        const char* loss;
        // A plain function pointer, which only a lambda without captures can become, so the test
        // is passed in as an argument.
        void (*lose)(MultiResultScene&);
        TextId explanation;
    };
    for (const Case& loss : {
             Case{"destroyed", [](MultiResultScene& test) { test.partner.Lobbies().Destroy(test.Lobby(), {}); },
                  35017_text},
             Case{"dissolved",
                  [](MultiResultScene& test) {
                      // The reason has to be written before the lobby is destroyed, while there is
                      // still something to write it to.
                      test.PartnerWrites({{"DISSOLVE_REASON", "VOLUNTARY"}});
                      test.partner.Lobbies().Destroy(test.Lobby(), {});
                  },
                  35017_text},
             Case{"kicked", [](MultiResultScene& test) { test.partner.Lobbies().Kick(test.Lobby(), test.localId, {}); },
                  35019_text},
         }) {
        // The previous round ended outside any lobby, so each loss starts from a newly created and
        // joined one.
        JoinTheGameOfThePartner();
        Enter();
        loss.lose(*this);
        EXPECT_TRUE(RunUntil([&] { return Shows(LocalizationManager::Instance().GetText(loss.explanation)); }))
            << loss.loss;
        PressButton("Confirm");
        EXPECT_TRUE(RunUntil([] { return IsIn("ModeSelectScene"); })) << loss.loss;
        EXPECT_FALSE(lobbies->IsInLobby());
    }
}

TEST_F(MultiResultScene, AHostThatLosesItsConnectionIsToldWhy) {
    Host();
    Enter();
    // Only the player's own connection is cut, so this explanation differs from those for a lobby
    // that the partner closed.
    server.Cut(local);
    EXPECT_TRUE(RunUntil([] { return Shows(LocalizationManager::Instance().GetText(35016_text)); }));
    PressButton("Confirm");
    EXPECT_TRUE(RunUntil([] { return IsIn("ModeSelectScene"); }));
}

TEST_F(MultiResultScene, AHostLeftAloneIsTold) {
    Host();
    Enter();
    partner.Lobbies().Leave(Lobby(), {});
    EXPECT_TRUE(RunUntil([] { return Shows(LocalizationManager::Instance().GetText(35018_text)); }));
    // The lobby itself still stands, so the host is only told and can still go back to the room.
    EXPECT_TRUE(CanPress("ReturnRoom"));
}

}  // namespace
}  // namespace orvale
