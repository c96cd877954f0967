/*
 * Follows a skin change from the stored selection to the sprites of the controllers in the scene.
 * Controllers are initialized first, then an id is selected, and ChangeSkin loads the images from
 * the folder of that id.
 */
#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "engine/system/file_system.h"
#include "framework/core/save/save_file.h"
#include "framework/media/skins/skin_controller.h"
#include "framework/media/skins/skin_manager.h"
#include "tests/support/engine_test.h"

namespace orvale {
namespace {

using Skins = EngineTest;

TEST_F(Skins, DressTheTargetsOfLivingControllersFromTheSelectedFolder) {
    ComponentRegistry::Add<SkinController>();
    // The image is stored as .webp although the controllers ask for Png, whose addresses end in
    // .png.
    WriteContent("Assets/Texture/InGame/Skins/10002/Hat.webp",
                 FileSystem().Read(Application::ShareFolder() / "content/Assets/Texture/UI/CoverMask.webp"));
    // Both entries name the Image, yet it ends without a sprite: the first also names a
    // SpriteRenderer, and the second asks for a Wav.
    const auto doll = Spawn(R"({"components": {"SpriteRenderer": {}, "Image": {}, "SkinController": {"skinInfos": [
        {"targetName": "Hat", "identifierType": "Png", "targetSpriteRenderer": ".", "targetImage": "."},
        {"targetName": "Hat", "identifierType": "Wav", "targetImage": "."}]}}})");
    const auto gone = doll->Clone();
    for (const auto& controller : FindComponents<SkinController>()) Await(controller->InitializeAsync(0));
    // The clone was initialized too, so ChangeSkin has to cope with a controller that has since
    // been destroyed.
    gone->Destroy();
    Step();

    SkinManager& skins = SkinManager::Instance();
    // No id has been selected yet, so the address falls back to folder 10001.
    EXPECT_EQ(skins.GetSkinAddress("Img_coin", IdentifierType::Png), "Assets/Texture/InGame/Skins/10001/Img_coin.png");
    skins.SetSelectSkinId(10002);
    skins.SetReleaseSkin("Gold", true);
    EXPECT_EQ(SaveFile::Instance().GetString("SelectSkinId"), "10002");
    EXPECT_EQ(SaveFile::Instance().GetString("ReleaseSkin_Gold"), "True");

    Await(skins.ChangeSkin());
    EXPECT_TRUE(doll->GetComponent<SpriteRenderer>()->sprite);
    EXPECT_FALSE(doll->GetComponent<Image>()->sprite);
}

}  // namespace
}  // namespace orvale
