/*
 * Checks what actors look like after configurations and fades, and that the registry hands out one
 * copy per name. The actor tests work on a node with named children, drive it through its
 * NActorActivityController and read the result from those children. The registry test provides
 * flowcharts by path, asks NarrativeAssets for them by name and compares pointers.
 */
#include "engine/render/sprite_view.h"
#include "narrative/activities/n_actor_activity_controller.h"
#include "narrative/registry/asset_records.h"
#include "narrative/registry/narrative_assets.h"
#include "support/engine_test.h"

using ActorsTest = EngineTest;
using RegistryTest = EngineTest;

// The first configuration names neither order nor colour for the eye, so its sortingOrder of 5 is
// ignored. Hair takes only its colour, while Cloth takes the order as well.
TEST_F(ActorsTest, AConfigurationChangesOnlyWhatItsInfluenceNames) {
  Provide("ActorConfigurations/Zuki", R"(
record: ActorVisualConfiguration
character: Zuki
configurations:
  - id: 1
    influence: [Sprite, Cloth, HairColor]
    configurationChunks:
      - {targetObjectName: Sprite_Eye, sortingOrder: 5}
      - {targetObjectName: Hair, sortingOrder: 5, color: {R: 0.5}}
      - {targetObjectName: Cloth, sortingOrder: 5, extraObjects: [{sprite: fx/shadow}]}
  - {configurationName: Wink, influence: Sprite, configurationChunks: [{targetObjectName: Sprite_Eye, enabled: false}]}
  - {id: 3, influence: LayeredCloth, configurationChunks: [{targetObjectName: Cloth, sortingOrder: 9}]})");
  Node& node = Spawn(R"(
NActorActivityController: {character: Zuki}
children: {Sprite_Eye: {SpriteView: {}}, Hair: {SpriteView: {}}, Cloth: {SpriteView: {}}})");
  auto& actor = *node.Get<NActorActivityController>();
  const auto part = [&](const char* name) { return node.FindChild(name)->Get<SpriteView>(); };
  Frames();

  actor.LoadConfigurationById(1);
  // Loading it again must not add the shadow a second time; Cloth keeps a single child.
  actor.LoadConfigurationById(1);
  EXPECT_EQ(part("Sprite_Eye")->Order(), 0);
  EXPECT_EQ(part("Hair")->Order(), 0);
  EXPECT_EQ(part("Hair")->GetColor().r, 0.5f);
  EXPECT_EQ(node.FindChild("Cloth")->ChildCount(), 1);

  actor.LoadConfigurationByName("Wink");
  actor.LoadConfigurationById(3);
  EXPECT_FALSE(node.FindChild("Sprite_Eye")->IsActive());
  EXPECT_EQ(part("Cloth")->Order(), 5) << "a layer without a sprite changes nothing";
  // Configuration 3 has no sprite for Cloth, so the order stays at 5 instead of 9 and
  // configuration 1 remains the one worn.
  EXPECT_EQ(actor.GetEquipedConfigByLayer(Quenlow::NarrativeEngine::BodyConfigMask::Cloth)->id, 1);
}

TEST_F(ActorsTest, AnActorComesBackAfterLeaving) {
  Node& node = Spawn("{extends: Activities/_Base/Actor, children: {Rig: {extends: Rigs/Zuki}}}");
  const Node& rig = *node.FindChild("Rig");
  // Leaving comes first, so that Move_In has to switch on a rig that Move_Out switched off.
  for (const std::string state : {"Move_Out", "Move_In"}) {
    node.Get<NActorActivityController>()->DoFadeAnimation(state);
    Wait(1);
    EXPECT_EQ(rig.IsActive(), state == "Move_In");
  }
  EXPECT_FLOAT_EQ(rig.FindChild("Figure")->LocalScale().x, 1);
}

TEST_F(RegistryTest, EachNameIsCopiedOnce) {
  Provide("SkeinFlowcharts/Idle", "VeskFlowchart: {blocks: {Init: [{Wait: 9}]}}");
  VeskFlowchart* script = NarrativeAssets::GetActiveFlowchart("Idle");
  ASSERT_TRUE(script);
  EXPECT_EQ(NarrativeAssets::GetActiveFlowchart("Idle"), script);
  EXPECT_FALSE(NarrativeAssets::GetActiveFlowchart("Unheard"));
  // The folder is listed once, and again only for a name it did not hold.
  Provide("SkeinFlowcharts/Late", "VeskFlowchart: {blocks: {Init: [{Wait: 1}]}}");
  EXPECT_TRUE(NarrativeAssets::GetActiveFlowchart("Late"));
  EXPECT_EQ(NarrativeAssets::GetSayDialogue("One"), NarrativeAssets::GetSayDialogue("One"));
  EXPECT_NE(NarrativeAssets::GetSayDialogue("One"), NarrativeAssets::GetSayDialogue("Two"));

  // The block waits for 9, so it is still running when the stop comes. The flowchart must be
  // assigned as the last one beforehand, because the stop call takes no argument.
  script->ExecuteBlock("Init");
  NarrativeAssets::AssignLastFlowchart(script);
  NarrativeAssets::StopAllBlocksInLastFlowcharts();
  EXPECT_FALSE(script->HasExecutingBlocks());
}
