/*
 * Keeps one of two face objects active and the other inactive. Scared switches them and restarts
 * the timer, and OnUpdate calls Scared again to bring the happy face back.
 */
#include "game/minigames/airplane/PapaHeadSpineAnimation.h"

#include "engine/core/Engine.h"

namespace Master::Theme02::Mission05 {

void PapaHeadSpineAnimation::Describe(engine::TypeBuilder<PapaHeadSpineAnimation>& b) {
  b.Field("happy", &PapaHeadSpineAnimation::happy).Field("scared", &PapaHeadSpineAnimation::scared);
}

void PapaHeadSpineAnimation::OnCreate() {
  TakeInstance();
  Show(false);
}

void PapaHeadSpineAnimation::OnDestroy() {
  if (IsInstance()) ReleaseInstance();
}

void PapaHeadSpineAnimation::Show(bool frightened) {
  if (auto* h = happy.Get()) h->SetActive(!frightened);
  if (auto* s = scared.Get()) s->SetActive(frightened);
}

void PapaHeadSpineAnimation::Scared(bool value) {
  auto* papa = Instance();
  if (!papa) return;
  papa->isScared_ = value;
  papa->Show(value);
  // A new fright starts the second afresh: hit again after 0.8 seconds, Papa looks scared until
  // about 1.8.
  papa->scaredTime_ = 0;
}

void PapaHeadSpineAnimation::OnUpdate() {
  if (!isScared_) return;
  scaredTime_ += engine().time().deltaTime();
  if (scaredTime_ > kScaredFor) Scared(false);
}

}  // namespace Master::Theme02::Mission05
