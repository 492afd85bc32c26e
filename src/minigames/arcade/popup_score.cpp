/*
 * Plays a pooled score label's short life: it grows, rises and fades through tweens, then returns
 * itself to the pool.
 */
#include "minigames/arcade/popup_score.h"

#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "utility/tween/motion.h"

REGISTER_TYPE(PopupScore);

void PopupScore::Describe(Type<PopupScore>& type) {
  type.Base<PooledObject>().Field("score", &PopupScore::score);
}

void PopupScore::LerpColor(Color colorStep) { score->SetColor(colorStep); }

void PopupScore::OnSpawn() {
  GetNode().SetLocalScale(Vec3(0));
  Motion::ScaleTo(GetNode(), Vec3(1), 0.75f);
  Motion::Value(GetNode(), Color(), Color().WithAlpha(0), 1.5f, {this, &PopupScore::LerpColor});
  Motion::MoveBy(GetNode(), {0, 1.15f, 0}, 1.5f);
  // Twice the 1.5 s of the fade and rise, so both have ended by then.
  After(3, [this] { Despawn(); });
}

// A tween left running would go on moving the node after its reuse.
void PopupScore::OnDespawn() { Motion::Stop(GetNode()); }
