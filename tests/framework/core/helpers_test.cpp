/*
 * Exercises small helpers for numbers, texts, collections, object trees and nearby colliders,
 * mostly on their edge cases. The tests that use Helpers start with en-US as the device language,
 * since displayed numbers follow it, and one switches to de-DE to tell display from storage. Bad
 * input ends in an exception, in a default or empty result, or in a log line, and the expectations
 * fix which helper does which.
 */
#include "engine/system/device.h"
#include "framework/core/collections/bit_flag.h"
#include "framework/core/collections/dictionary_ex.h"
#include "framework/core/collections/fixed_queue.h"
#include "framework/core/collections/fixed_stack.h"
#include "framework/core/collections/list_ex.h"
#include "framework/core/collections/serializable_dictionary.h"
#include "framework/core/managers/custom_component.h"
#include "framework/core/objects/component_ex.h"
#include "framework/core/objects/detection_helper.h"
#include "framework/core/objects/hierarchy_property_assigner.h"
#include "framework/core/objects/identifier_helper.h"
#include "framework/core/objects/object_ex.h"
#include "framework/core/objects/scene_object_ex.h"
#include "framework/core/objects/transform_ex.h"
#include "framework/core/save/save_file.h"
#include "framework/core/text/base64_helper.h"
#include "framework/core/text/bool_ex.h"
#include "framework/core/text/number_ex.h"
#include "framework/core/text/time_span_ex.h"
#include "tests/support/engine_test.h"

namespace orvale {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Pair;
using Level = CustomLogger::LogLevel;

class Helpers : public EngineTest {
protected:
    Helpers() { Device::Instance().language = "en-US"; }
};

// ToRangePercent is not clamped: (250 - 100) / (200 - 100) gives 150%. ToTimeFormat drops the sign
// and the days, so -90125 seconds, 25 hours 2 minutes 5, become 01:02:05, whereas
// GetRemainingTimeText puts the day in front and cuts 4.9 seconds to 4.
TEST_F(Helpers, WriteTexts) {
    // ReplaceFormat also replaces within earlier results, so %a% becomes %b%%b% and then xx. A
    // carriage return and a line feed side by side count as one break in either order.
    // CheckIdentifier minds the case of an extension, so a.JSON gets .json added.
    const std::pair<std::string, const char*> cases[] = {
        {IntEx::ToDigitSeparator(-1234567), "-1,234,567"},
        {IntEx::ToDigitSeparator(-123, 3), "-123"},
        {IntEx::ToDigitSeparator(12345678, 4, ' '), "1234 5678"},
        {FloatEx::ToDigitSeparator(1234.5f, 3), "1,234.5"},
        {FloatEx::ToDigitSeparator(2.5f), "3"},
        {DoubleEx::ToDigitSeparator(-123456.789, 3), "-123,456.79"},
        {DoubleEx::ToUnit(-0.001, "kg"), "0 kg"},
        {IntEx::ToPercent(5), "500.00%"},
        {IntEx::ToPercent(5, 0), "5%"},
        {FloatEx::ToPercentString(12.5f, 1), "12.5%"},
        {IntEx::ToRangePercent(250, 100, 200), "150%"},
        {FloatEx::ToSignedString(0.25f), "+.25"},
        {FloatEx::ToSignedString(-0.001f), "0"},
        {IntEx::ToSigned(-30), "-30"},
        {IntEx::ToZeroPadded(-5, 3), "-005"},
        {IntEx::ToTimeFormat(-90125), "01:02:05"},
        {TimeSpanEx::GetRemainingTimeText(24h), "1:00:00:00"},
        {TimeSpanEx::GetRemainingTimeText(2h + 3min + 4900ms), "02:03:04"},
        {TimeSpanEx::GetRemainingTimeText(0s), "00:00"},
        {StringEx::NormalizePath("a\\b///c"), "a/b/c"},
        {StringEx::JoinPath(" a\\b/\u3000", "c\\d"), "a/b/c\\d"},
        {StringEx::ReplaceNewLine("a\r\n\r\nb\n\rc\rd", "|"), "a||b|c|d"},
        {StringEx::ReplaceFormat("%a%", {{"%a%", "%b%%b%"}, {"%b%", "x"}}), "xx"},
        {StringEx::ToPascalCase("hello__WORLD élan-bar"), "HelloWorldÉlanBar"},
        {IdentifierHelper::CheckIdentifier(IdentifierType::Json, "a.JSON"), "a.JSON.json"},
        {IdentifierHelper::CheckIdentifier(IdentifierType::Png, "a.png"), "a.png"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST_F(Helpers, RoundAndRefuse) {
    EXPECT_EQ(IntEx::RoundToNearest(15, 10), 20);
    // Halves go to the even multiple: 1.5 tens become 2 tens, and so do 2.5 tens.
    EXPECT_EQ(IntEx::RoundToNearest(25, 10), 20);
    // Binary fractions cannot hold 0.3 and 0.1 exactly, so the division leaves a remainder.
    EXPECT_FALSE(DoubleEx::IsMultipleOf(0.3, 0.1));
    EXPECT_EQ(BoolEx::ToValue(IntEx::IsOdd(-3), 1, 2), 1);
    EXPECT_EQ(StringEx::ToEnum<Level>("4"), Level::Error);
    // An int16_t is refused even though the text is a valid number, and without an exception.
    EXPECT_FALSE(StringEx::SafeStringCast<int16_t>("1"));
    EXPECT_EQ(StringEx::ToDateTime(" -60 ").time_since_epoch(), -1min);

    EXPECT_THROW(IntEx::IsMultipleOf(1, 0), std::invalid_argument);
    EXPECT_THROW(IntEx::ToRangePercent(1, 3, 3), std::invalid_argument);
    // ToEnum takes the number of a declared value, not its name, and refuses 3, a number that no
    // single value has.
    EXPECT_THROW(StringEx::ToEnum<Level>("error"), std::invalid_argument);
    EXPECT_THROW(StringEx::ToEnum<Level>("3"), std::invalid_argument);
    EXPECT_THROW(StringEx::ToDateTime("999999999999"), std::out_of_range);
}

TEST_F(Helpers, FollowTheDevicesCultureForDisplayButNeverForStorage) {
    Device::Instance().language = "de-DE";
    EXPECT_EQ(DoubleEx::ToDigitSeparator(1234.5), "1.234,5");
    EXPECT_EQ(StringEx::ToDouble("-1.234,5"), -1234.5);

    SaveFile::Instance().SetFloat("Volume", 0.5f);
    EXPECT_EQ(SaveFile::Instance().GetString("Volume"), "0.5");
    // With a decimal comma, 0.5 would be written 0,5 and read back as two entries of the
    // comma-separated list.
    EXPECT_THAT(Base64Helper::DecodeBase64ToList<float>(Base64Helper::EncodeBase64ByList(std::array{0.5f, 2.f})),
                ElementsAre(0.5f, 2.f));
}

TEST(Base64, KeepsListsOfIds) {
    using namespace Base64Helper;
    EXPECT_EQ(EncodeBase64ByList(std::vector{1, 2, 3}), "MSwyLDM=");
    EXPECT_EQ(EncodeBase64ByList(std::vector<int>()), "");
    // Empty, unreadable and overflowing entries become 0 instead of being dropped, so the others
    // keep their positions; the trailing comma yields a sixth entry.
    EXPECT_THAT(DecodeBase64ToList<int>(EncodeBase64("1,,x, -2,3000000000,")), ElementsAre(1, 0, 0, -2, 0, 0));
    // Missing or misplaced padding or a character outside the alphabet empties the whole list,
    // unlike a single bad entry above.
    for (const char* broken : {"", "MSw", "M=w=", "====", "MS*y"})
        EXPECT_TRUE(DecodeBase64ToList<int>(broken).empty()) << broken;
    EXPECT_EQ(DecodeBase64("Yf8="), "a\uFFFD");
}

TEST(Base64, EncryptsUnderAKeyText) {
    using namespace Base64Helper;
    // Fixes the exact text, so a change that would make lists stored earlier unreadable shows up
    // here.
    EXPECT_EQ(EncodeEncryptedBase64(std::vector{1, 2, 3}, "key"), "Va3gfbRKEfO3L1w9AIkd2A==");
    EXPECT_THAT(DecryptEncryptedBase64ToList<int>("Va3gfbRKEfO3L1w9AIkd2A==", "key"), ElementsAre(1, 2, 3));
    EXPECT_TRUE(DecryptEncryptedBase64<bool>(EncodeEncryptedBase64(true, "key"), "key"));
    EXPECT_EQ(DecodeEncryptedBase64("Va3gfbRKEfO3L1w9AIkd2A==", "wrong"), "");
    EXPECT_EQ(EncodeEncryptedBase64("text", ""), "");
}

TEST(Collections, BoundedOnesDropTheirOldest) {
    FixedQueue<int> queue(3);
    FixedStack<int> stack(3);
    std::vector<int> discarded;
    stack.onInitializeAction = [&](int item) { discarded.push_back(item); };
    for (int item = 1; item <= 4; ++item) {
        queue.Enqueue(item);
        stack.Add(item);
    }
    EXPECT_THAT(std::vector(queue.begin(), queue.end()), ElementsAre(2, 3, 4));
    EXPECT_THROW(FixedQueue<int>(0).Dequeue(), std::out_of_range);

    // The fourth Add pushed 1 out, leaving 2, 3 and 4; removing the even ones hands 2 and 4 to the
    // action. The 3 taken by Get is not handed to it, and Get on the empty stack returns 0.
    stack.Remove([](int item) { return item % 2 == 0; });
    EXPECT_EQ(stack.Get(), 3);
    EXPECT_EQ(stack.Get(), 0);
    EXPECT_THAT(discarded, ElementsAre(1, 2, 4));
}

TEST_F(Helpers, ChangeListsMapsAndFlagsWithoutErrors) {
    std::vector list{1, 2, 3, 4, 5, 6};
    ListEx::AddSafe(list, 2);
    ListEx::MoveToFirst(list, 3);
    ListEx::MoveToLast(list, 1);
    ListEx::MoveToLast(list, 9);
    ListEx::RemoveSafe(list, 5);
    // Adding 2 again changed nothing, 3 went first, 1 went last, the absent 9 was not added, and 5
    // was removed by value, not by index.
    EXPECT_THAT(list, ElementsAre(3, 2, 4, 6, 1));
    EXPECT_EQ(ListEx::GetValueSafe(list, 5), 0);
    auto shuffled = list;
    ListEx::Shuffle(shuffled);
    EXPECT_NE(shuffled, list);
    EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(list));

    auto map = DataNode::Parse(R"([{"key": 7, "value": 1}, {"key": 5, "value": 2}, {"key": 7, "value": 3}])", "pairs")
                   .As<SerializableDictionary<int, int>>();
    EXPECT_FALSE(DictionaryEx::AddIfNotExists(map, 7, 9));
    EXPECT_FALSE(DictionaryEx::UpdateValueIfExists(map, 8, 9));
    // The first of the two pairs with key 7 wins, and the order of insertion is kept, 7 before 5.
    EXPECT_THAT(std::vector(map.begin(), map.end()), ElementsAre(Pair(7, 1), Pair(5, 2)));
    const auto named = DataNode::Parse(R"({"Error": "e"})", "record").As<SerializableDictionary<Level, std::string>>();
    EXPECT_EQ(named.TryGetValue(Level::Error), "e");

    const Level both = BitFlag::Add(Level::Info, Level::Warning);
    // Toggle adds the flags that are missing unless all of them are set already; an exclusive or
    // would drop Info here.
    EXPECT_EQ(BitFlag::Toggle(Level::Info, both), both);
    EXPECT_EQ(BitFlag::Toggle(both, both), Level::None);
    EXPECT_EQ(static_cast<int>(BitFlag::SetAll<Level>()), 31);
}

TEST_F(Helpers, SearchAndMarkTrees) {
    const auto root = Spawn(R"({"name": "Root", "children": [
        {"name": "A", "active": false, "children": [{"name": "B"}]}, {"name": "B"}]})");
    // The search goes down into A, inactive as it is, before it takes the second child, so it
    // finds the B below A.
    const auto deep = FindChildRecursiveByName(root, "B");
    EXPECT_EQ(TransformEx::GetHierarchyPath(deep), "Root/A/B");
    EXPECT_EQ(TransformEx::GetHierarchyPath(FindChildByName(root, "B")), "Root/B");

    HierarchyPropertyAssigner::SetTagRecursively(root, "Near");
    HierarchyPropertyAssigner::SetLayerRecursively(root, 3, 0);
    HierarchyPropertyAssigner::SetLayerRecursively(root, "Nowhere", 0);
    // The tag reached A but not the B below it, while the layer did get down to that B.
    EXPECT_EQ(FindChildByTag(root, "Near"), GetParentObject(deep));
    EXPECT_EQ(deep->tag, "");
    EXPECT_EQ(deep->layer, 3);
    EXPECT_EQ(log.Count("Layer \"Nowhere\" does not exist."), 1);

    const auto component = GetOrAddComponent<CustomComponent>(deep);
    EXPECT_THAT(TransformEx::FindAllWithComponent<CustomComponent>(root), ElementsAre(deep));
    // Passing false leaves out objects that are not active in the tree, and this B sits under the
    // inactive A.
    EXPECT_TRUE(TransformEx::FindAllWithComponent<CustomComponent>(root, false).empty());
    EXPECT_FALSE(ObjectEx::SafeCast<Component>(root));
    EXPECT_EQ(log.Count("Failed to cast SceneObject to Component"), 1);

    DestroyAllChildren(root);
    Step();
    ComponentEx::SetActiveSafe(component, false);
    // A handle to a destroyed object is no longer valid but still not null, so a null check alone
    // does not tell that the object is gone.
    EXPECT_FALSE(IsValid(deep));
    EXPECT_TRUE(ObjectEx::IsNotNull(deep));
}

TEST_F(Helpers, FindTheClosestTouchedObjectAndTheEarlierOnATie) {
    using DetectionHelper::FindNearbyObjects2D;
    const auto far = Spawn(R"({"tag": "Ghost", "position": [0, 1.2], "components": {"CircleCollider2D": {}}})");
    const auto left = Spawn(R"({"tag": "Ghost", "position": [-1, 0, 9], "components": {"CircleCollider2D": {}}})");
    const auto right = Spawn(R"({"tag": "Ghost", "position": [1, 0], "components": {"CircleCollider2D": {}}})");
    const auto wall = Spawn(R"({"components": {"BoxCollider2D": {}}})");
    wall->layer = 3;

    // left and right are both at distance 1, since the z of 9 does not count, and the one spawned
    // earlier wins.
    EXPECT_THAT(FindNearbyObjects2D({0, 0}, 1, "Ghost"), ElementsAre(left));
    // far is found although its centre is 1.2 away, because touching its collider is enough. The
    // full list follows the order of spawning, not the distance.
    EXPECT_THAT(FindNearbyObjects2D({0, 0}, 1, "Ghost", false), ElementsAre(far, left, right));
    // The number is a mask of layer bits: 1u << 3 picks layer 3 and passes over right, which lies
    // exactly at the centre.
    EXPECT_THAT(FindNearbyObjects2D({1, 0}, 1, 1u << 3), ElementsAre(wall));
    EXPECT_TRUE(FindNearbyObjects2D({9, 9}, 1, "Ghost").empty());
    EXPECT_THROW(FindNearbyObjects2D({0, 0}, 1, ""), std::invalid_argument);
}

}  // namespace
}  // namespace orvale
