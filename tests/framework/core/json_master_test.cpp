/*
 * Loads JSON tables into a small record type and checks failures, a later retry and how fields are
 * matched.
 */
#include "framework/core/master/json_master.h"

#include "framework/core/settings/language_type.h"
#include "tests/support/engine_test.h"

namespace orvale {

struct Lodger : MasterEntry<Lodger> {
    int64_t id = 0;
    float weight = 1.5f;
    LanguageType language = LanguageType::Ja;

    ORVALE_RECORD(Lodger, id, weight, language)
};

namespace {

struct LodgerMaster : JsonMaster<MasterContainer<Lodger>> {
    const std::vector<Lodger>& Rows() const { return _container.Datas; }
};

using Masters = EngineTest;

TEST_F(Masters, LoadOnceAndTryAgainAfterAFailure) {
    const auto master = std::make_shared<LodgerMaster>();
    // The second row fails because its Id is text where an int64_t is needed.
    WriteContent("Tables/bad.json", R"({"Datas": [{"Id": 1}, {"Id": "many"}]})");
    EXPECT_THROW(Await(master->Load("Tables/lodgers")), DataError);
    EXPECT_THROW(Await(master->Load("Tables/bad.json")), DataError);
    EXPECT_FALSE(master->IsCompleteLoading());

    // Field names match in any case, the unknown Note is skipped, and a language may be given by
    // number or name.
    WriteContent("Tables/lodgers.json", R"({"Datas": [{"Id": 7, "LANGUAGE": 1, "Note": []}, {"Language": "Ko"}]})");
    Await(master->Load("Tables/", "lodgers"));
    // Once loaded, the master ignores further loads: this one is done at once and the rows stay as
    // they were.
    EXPECT_TRUE(master->Load("Tables/bad").IsDone());
    ASSERT_EQ(master->Rows().size(), 2);
    EXPECT_EQ(master->Rows()[0].ToString(), "Id : 7, \nWeight : 1.5Language : En");
    EXPECT_EQ(master->Rows()[1].language, LanguageType::Ko);
}

}  // namespace
}  // namespace orvale
