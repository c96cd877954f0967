#include "game/home/result/salary/payroll.h"

#include "engine/system/device.h"
#include "framework/presentation/localization/localization_manager.h"
#include "game/common/master_manager.h"
#include "game/home/result/salary/salary_bonus_list_master.h"
#include "tests/game/game_test.h"

namespace orvale {
namespace {

using enum LanguageType;

class PayrollTest : public GameTest {
protected:
    static constexpr int64_t Stage = 7;

    /// The steps and the brackets are out of order, as a file may have them.
    SalaryTables SmallTables(int64_t stage = Stage) {
        WriteContent(SalaryTables::SalaryLocalizationMasterAddress, R"({"Datas": [
            {"Id": 1, "JPY": 1000, "USD": 2, "TWD": 3, "CNY": 4, "THB": 5, "KRW": 6, "IDR": 7},
            {"Id": 2, "JPY": 200}, {"Id": 3, "JPY": 500}, {"Id": 4, "JPY": 300},
            {"Id": 8, "JPY": 9000, "USD": 50}, {"Id": 9, "JPY": 20000, "USD": 10}]})");
        WriteContent(SalaryTables::StageSalaryListMasterAddress,
                     R"({"Datas": [{"StageId": 7, "HourlyWageId": 1, "AllowanceId": 2}]})");
        WriteContent(SalaryTables::SalaryBonusRateMasterAddress, R"({"Datas": [
            {"Threshold": 2000, "Rate": 1000}, {"Threshold": 1000, "Rate": 1500}, {"Threshold": 1000, "Rate": 9000}]})");
        WriteContent(SalaryTables::SalaryTaxRateMasterAddress,
                     R"({"Datas": [{"TaxId": 9, "Rate": 25000}, {"TaxId": 8, "Rate": 10000}]})");
        return Await(SalaryTables::LoadAsync(stage));
    }

    const std::vector<AnomalyData> reports{
        {.salaryBonusId = 3, .occurrenceMillisecond = 5000, .reportingMillisecond = 6000},
        {.salaryBonusId = 4, .occurrenceMillisecond = 5000, .reportingMillisecond = 6001}};
};

TEST_F(PayrollTest, PaysWholeHoursAndReportsLessTaxInSinglePrecision) {
    const Payroll payroll(SmallTables(), Ja);
    const ShiftPay pay = payroll.Calculate(6.99f, reports, Payroll::Allowance::PerHour);
    EXPECT_EQ(pay.hourlyWagePay, 6000);
    EXPECT_EQ(pay.allowancePay, 1200);
    EXPECT_EQ(pay.totalSalaryPay, 6000 + 1200 + 750 + 300);
    EXPECT_EQ(pay.taxPay, 825) << "in double precision it would be 826";
    EXPECT_EQ(pay.NetPay(), 7425);
    EXPECT_EQ(payroll.GetTaxPay(8251), 826);
    EXPECT_EQ(payroll.Calculate(6.99f, reports, Payroll::Allowance::PerShift).allowancePay, 200);
}

TEST_F(PayrollTest, AStageWithoutASalaryRowPaysOnlyForReports) {
    const ShiftPay pay = Payroll(SmallTables(Stage + 1), Ja).Calculate(5, reports, Payroll::Allowance::PerHour);
    EXPECT_EQ(pay.totalSalaryPay, 750 + 300);
}

TEST_F(PayrollTest, TheLanguagePicksTheCurrency) {
    const SalaryTables tables = SmallTables();
    for (const auto& [language, amount] :
         {std::pair{Ja, 1000}, {En, 2}, {ZhHant, 3}, {ZhHans, 4}, {Th, 5}, {Ko, 6}, {Idn, 7}, {Fr, 0}})
        EXPECT_EQ(tables.amounts->GetPay(1, language), amount) << EnumName(language);
    EXPECT_EQ(tables.amounts->GetPay(99, Ja), 0);
}

TEST_F(PayrollTest, StepsAndBracketsIncludeTheirUpperBound) {
    const SalaryTables tables = SmallTables();
    for (const auto& [milliseconds, rate] : {std::pair{1000, 1500}, {1001, 1000}, {2000, 1000}, {2001, 0}})
        EXPECT_EQ(tables.bonusRates->GetRate(milliseconds), rate) << milliseconds;
    for (const auto& [total, rate] : {std::pair{9000.f, 10000}, {9001.f, 25000}, {20001.f, 0}})
        EXPECT_EQ(tables.taxRates->GetRate(Ja, total), rate) << total;
    EXPECT_EQ(tables.taxRates->GetRate(En, 5), 10000) << "every currency walks the brackets in the yen's order";
}

TEST_F(PayrollTest, MinutesRoundToEvenAndNeverReachTheNextHour) {
    for (const auto& [hours, text] :
         {std::pair{6.5f, "00:00-06:30"}, {2.125f, "00:00-02:08"}, {2.375f, "00:00-02:22"}, {4.999f, "00:00-04:59"}})
        EXPECT_EQ(Payroll::GetBetweenBusinessHoursText(hours), text);
}

TEST_F(PayrollTest, MoneyHasTheLanguagesDecimalsAndTheDevicesSeparators) {
    Device::Instance().language = "en-US";
    for (const auto& [language, text] :
         {std::pair{Ja, "1,235"}, {En, "1,234.56"}, {ZhHant, "1,234.6"}, {Idn, "1234.56"}})
        EXPECT_EQ(MoneyFormat::GetFormat(language).Format(1234.56f), text);
    EXPECT_EQ(MoneyFormat::GetFormat(En).ConvertToText(1234.56f), "1,234.00");

    Device::Instance().language = "de-DE";
    EXPECT_EQ(MoneyFormat::GetFormat(En).Format(1234.5f), "1.234,50");
    EXPECT_EQ(MoneyFormat::GetFormat(Idn).Format(1234.5f), "1234,5");
}

TEST_F(PayrollTest, TheBonusListKeepsEveryRow) {
    WriteContent("Assets/Bonuses.json", R"({"Datas": [{"Id": 2, "BonusPayJa": 300, "BonusPayEn": 3}, {"Id": 1}]})");
    const auto bonuses = std::make_shared<SalaryBonusListMaster>("Assets/Bonuses.json");
    Await(bonuses->LoadMasterAsync());
    bonuses->Setup(1);
    ASSERT_EQ(bonuses->CurrentDatas.size(), 2);
    EXPECT_EQ(bonuses->CurrentDatas[0].ToString(), "Id : 2, \nBonusPayJa : 300BonusPayEn : 3");
}

TEST_F(PayrollTest, EveryShippedStagePaysAndIsTaxedInEveryLanguage) {
    Await(MasterManager::Instance().LoadMasters());
    const auto& stages = MasterManager::Instance().StageListMaster().GetAll();
    ASSERT_FALSE(stages.empty());
    for (const StageListEntry& stage : stages) {
        const SalaryTables tables = Await(SalaryTables::LoadAsync(stage.StageId));
        for (const LanguageType language : LocalizationManager::SupportedTypes) {
            const ShiftPay pay = Payroll(tables, language).Calculate(5, {}, Payroll::Allowance::PerHour);
            EXPECT_TRUE(pay.hourlyWagePay > 0 && pay.allowancePay > 0 && pay.taxPay > 0 && pay.NetPay() > 0)
                << stage.StageId << " in " << EnumName(language);
        }
    }
}

}  // namespace
}  // namespace orvale
