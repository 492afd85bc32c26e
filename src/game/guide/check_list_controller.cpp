/*
 * Builds the checklist each time the popup is enabled and pays out when the player claims.
 * Enabling sends the alerts pin away, has the guide refresh its hints, removes old rows, then adds
 * finished hints before open ones and sizes the container. The rows are copies of a template that
 * stays as the container's first child. Claiming wipes the guide's memory, then pays for and
 * removes the ticked rows.
 */
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/data/resources.h"
#include "engine/text/text_view.h"
#include "engine/ui/ui_rect.h"
#include "framework/save/persistent_variable.h"
#include "game/guide/activate_alerts_pin.h"
#include "game/guide/progression_guide.h"
#include "game/guide/task_behaviour.h"
#include "game/manager/zukis_game_manager.h"
#include "game/rewards/shell_burst.h"
#include "platform/text_tools.h"

namespace {

constexpr int kShellsPerHint = 3;
constexpr int kIconsPerHint = 4;
constexpr float kListTop = -27;

const PersistentVariable<int> kBeachSceneUnlocked("GhostActivities", "GhostActivities_31_BeachSceneUnlocked");

// A text that still contains "Hint_" is a marker for which no wording was found. Any hint that
// mentions Wawa or Brad, whoever it belongs to, stays hidden until the beach is unlocked.
bool IsFitToShow(const std::string& hint) {
  if (TextTools::Contains(hint, "Hint_")) return false;
  const bool spoilsTheBeach = TextTools::Contains(hint, "Wawa") || TextTools::Contains(hint, "Brad");
  return !spoilsTheBeach || kBeachSceneUnlocked.Value() == 1;
}

}  // namespace

// Fills the checklist popup with the guide's hints, the finished ones first and ticked, and pays for those
// when the player claims them.
class CheckListController : public Component {
 public:
  static void Describe(Type<CheckListController>& type) {
    using Self = CheckListController;
    type.Field("taskReference", &Self::taskReference).Field("container", &Self::container);
    type.Field("claim", &Self::claim).Field("tabName", &Self::tabName).Field("alertsPin", &Self::alertsPin);
    type.Operation("RewardTasks", &Self::RewardTasks);
  }

  // Reads the lists as the guide last worked them out, so the guide must have been refreshed
  // first. OnEnable does that by asking for finished activities.
  void BuildContent(bool finished) {
    const auto guide = ZukisGameManager::Guide();
    data = finished ? guide->dataFinished : guide->data;
    for (const auto& hint : data)
      if (IsFitToShow(hint.text)) AddRow(hint.text, finished);
    // The template is hidden so that it doesn't show as a row. Copies made from it later are
    // switched on one by one in AddRow.
    taskReference->SetActive(false);
  }

  void RewardTasks() {
    const auto guide = ZukisGameManager::Guide();
    if (!guide->AreThereFinishedActivities()) return;
    claim->SetActive(false);
    // Forgotten before the shells are paid, so a second press finds nothing finished and returns
    // above.
    guide->DeleteOldEntries();
    // Rows returns its own list, so destroying a row doesn't disturb the walk.
    for (Node* row : Rows()) {
      // Open hints carry no tick; they earn nothing and stay on the list.
      if (!row->Get<TaskBehaviour>()->GetActiveCheck()) continue;
      PayShells(kShellsPerHint, row->Position(), kIconsPerHint);
      row->Destroy();
    }
  }

  void OnEnable() override {
    alertsPin->StopAnimation();
    const auto guide = ZukisGameManager::Guide();
    claim->SetActive(guide && guide->AreThereFinishedActivities());
    // Without this, rows left from an earlier showing would appear beside the new ones.
    ClearRows();
    if (!guide) return;
    BuildContent(true);
    BuildContent(false);
    FitContainer();
  }

  void OnDisable() override { ClearRows(); }

 private:
  // The container's first child is the template.
  std::vector<Node*> Rows() const {
    std::vector<Node*> rows = container->GetNode().Children();
    // Keeps the template out of the list. If it were destroyed with the rows, there would be
    // nothing left to copy.
    if (!rows.empty()) rows.erase(rows.begin());
    return rows;
  }

  void ClearRows() {
    if (!container) return;
    for (Node* row : Rows()) row->Destroy();
  }

  void AddRow(const std::string& text, bool ticked) {
    Node& row = Instantiate(*taskReference, &container->GetNode());
    row.SetActive(true);
    row.Get<TaskBehaviour>()->SetActiveCheck(ticked);
    row.SetLocalScale(Vec3(1));
    row.Get<UiRect>()->SetAnchoredPosition(Vec2(0));
    row.GetInChildren<TextView>()->SetText(text);
  }

  void FitContainer() {
    const float rowHeight = taskReference->Get<UiRect>()->SizeDelta().y;
    // The template counts as a child, so four hints make five children and 5.5 rows: at a row
    // height of 60 the container becomes 330 high.
    const float rows = 0.5f + static_cast<float>(container->GetNode().ChildCount());
    container->SetSizeDelta({container->SizeDelta().x, rowHeight * rows});
    // Puts the list back at its top without touching its horizontal place.
    container->SetAnchoredPosition({container->AnchoredPosition().x, kListTop});
  }

  ProgressionGuide::Hints data;
  Handle<Node> taskReference;
  Handle<UiRect> container;
  Handle<Node> claim;
  std::string tabName;
  Handle<ActivateAlertsPin> alertsPin;
};

REGISTER_TYPE(CheckListController);
