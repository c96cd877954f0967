/*
 * Sends coins flying over a canvas and checks when the purse is credited. A request is split among
 * a limited number of coin objects, each of which pays in its share on landing. When no flight is
 * possible, the worth is credited all the same.
 */
#include "framework/media/coins/get_coin_manager.h"

#include "framework/core/progression/possession_coin_manager.h"
#include "framework/media/audio/audio_manager.h"
#include "framework/media/components.h"
#include "tests/support/engine_test.h"

namespace orvale {
namespace {

class GetCoinManagerTest : public EngineTest {
protected:
    GetCoinManagerTest() {
        RegisterMediaComponents();
        WriteContent("Coin.mould",
                     R"({"name": "Coin", "components": {"RectTransform": {"size": [40, 40]}, "Image": {}}})");
        canvas = Spawn(R"({"name": "Canvas", "components": {"Canvas": {}, "GetCoinManager": {
            "targetTransform": "Counter", "canvasTransform": "Coins", "containerTransform": "Coins",
            "coinMould": "Coin.mould", "animationDuration": 1}}, "children": [
            {"name": "Coins", "components": {"RectTransform": {}}},
            {"name": "Counter", "components": {"RectTransform": {"position": [400, 200], "size": [100, 50]}}}]})");
        coins = GetCoinManager::Instance();
    }

    // The coins are children of the same object that serves as canvas and container, so an empty
    // list means that none is left in flight.
    const SceneObject::List& Flying() const { return canvas->Find("Coins")->Children(); }

    Ref<SceneObject> canvas;
    Ref<GetCoinManager> coins;
    PossessionCoinManager& purse = PossessionCoinManager::Instance();
};

TEST_F(GetCoinManagerTest, CoinsFlyToTheCounterInTurnAndShareTheWorth) {
    Await(AudioManager::Instance()->Setup());
    coins->SetCoinSe(AudioLoadType::Key, "Chink");
    coins->MaxDisplayQuantity = 3;
    coins->AudioThreshold = 2;
    // Ten split among at most three coins gives 3, 3 and 4, the last one taking the remainder.
    // That is why the purse reads 3, 6 and 10 below.
    coins->AcquisitionScreen({-50, 0}, {.quantity = 10, .delay = 0.5f, .isWithinScreen = true});
    ASSERT_EQ(Flying().size(), 3u);

    Step(5, 0.25f);
    const Vector2 halfway = RectTransform::Of(Flying().front())->ScreenRect().Center();
    // The start at x = -50 is pulled in to 0, and the counter lies 400, 200 from the centre 960,
    // 540, at 1360, 740. Half of that is 680, 370.
    EXPECT_NEAR(glm::distance(halfway, Vector2(1360, 740) / 2.f), 0, 0.01);
    Step(1, 0.25f);
    for (const int credited : {3, 6, 10}) {
        Step(1, 0.25f);
        EXPECT_EQ(purse.Coin(), credited);
    }
    Step();
    EXPECT_TRUE(Flying().empty());
    // Three coins land, but the threshold of 2 limits the sound to two requests.
    EXPECT_EQ(log.Count("accessKey: Chink"), 2);
}

TEST_F(GetCoinManagerTest, CoinsThatCannotBePlacedAreStillCredited) {
    // The fixture spawns no camera to place a world position with. Temporary coins show up in
    // EarnedCoin, and the final Coin of 2 leaves these five out.
    coins->AcquisitionWorld({0, 0, 0}, {.quantity = 5, .isTemporary = true});
    EXPECT_EQ(purse.EarnedCoin(), 5);

    canvas->Find("Counter")->Destroy();
    coins->AcquisitionScreen({0, 0}, {.quantity = 2, .delay = 0.1f});
    RunFor(0.5f);
    // One message for each of the two coins, which shows that a failed flight still reaches its
    // payout.
    EXPECT_EQ(log.Count("ターゲット位置の変換に失敗しました"), 2);
    EXPECT_EQ(purse.Coin(), 2);
    EXPECT_TRUE(Flying().empty());
}

}  // namespace
}  // namespace orvale
