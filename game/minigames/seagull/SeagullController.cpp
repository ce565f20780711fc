/*
 * Moves a gull each frame towards the goal PointToFlyAt picks: the exit while it is shown, else
 * the food while it is shown, else the current patrol point. The gull is therefore steered by
 * switching those objects on and off, as Throw and the trigger handler do with the food. OnStart
 * has to succeed first; until then updates and touches are ignored.
 */
#include "game/minigames/seagull/SeagullController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "game/mission/MissionAnimatorController.h"

namespace {
// Leaving, the gull doubles its speed every frame; this keeps that finite.
constexpr float kMaxDartFactor = 1000;
}  // namespace

void SeagullController::Describe(engine::TypeBuilder<SeagullController>& b) {
  using S = SeagullController;
  b.Field("points", &S::points)
      .Field("randomValueYAxe", &S::randomValueYAxe)
      .Field("speed", &S::speed)
      .Field("target", &S::target)
      .Field("endPoint", &S::endPoint);
  b.Op("Throw", &S::Throw);
}

void SeagullController::OnStart() {
  if (!target) throw std::invalid_argument("[SeagullController] Поле target не заполнено!");
  if (!endPoint) throw std::invalid_argument("[SeagullController] Поле endPoint не заполнено!");
  if (points.empty() || std::any_of(points.begin(), points.end(), [](auto& p) { return !p; }))
    throw std::invalid_argument("[SeagullController] Список маршрутных точек не создан или пуст!");
  area_ = GetComponent<engine::CircleCollider2D>();
  if (!area_)
    throw std::invalid_argument("[SeagullController] Компонент CircleCollider2D не найден!");
  character_ = GetComponent<SpineCharacterStateController>();
  if (!character_)
    throw std::invalid_argument(
        "[SeagullController] Компонент управления Spine-анимациями не найден!");
  // The second point is where the patrol starts; a loop of one point has only that one.
  currentPoint_ = 1 % static_cast<int>(points.size());
  currentSpeed_ = speed;
  // Set last, so a throw above leaves the gull idle rather than half set up.
  isSetUp_ = true;
}

engine::GameObject* SeagullController::PointToFlyAt() {
  if (endPoint->activeInHierarchy()) {
    // With a speed of 1 this gives 2, 4, 8 and so on, reaching the cap of 1000 on the tenth frame.
    currentSpeed_ = std::min(currentSpeed_ * 2, speed * kMaxDartFactor);
    return endPoint.Get();
  }
  // Drops any dart speed left over if the exit is hidden again.
  currentSpeed_ = speed;
  if (target->activeInHierarchy()) return target.Get();
  return points[static_cast<size_t>(currentPoint_)].Get();
}

void SeagullController::OnUpdate() {
  if (!isSetUp_ || !target || !endPoint) return;
  engine::GameObject* goal = PointToFlyAt();
  if (!goal) return;
  auto p = transform().position();
  auto g = goal->transform().position();
  engine::Vec2 here{p.x, p.y}, there{g.x, g.y};
  // Arrival means an exact match, which relies on MoveTowards ending on the goal rather than
  // passing it. It is acted on in the update after the last move.
  if (engine::Vec2::Distance(here, there) > 0) {
    auto next = engine::Vec2::MoveTowards(here, there, currentSpeed_ * engine().time().deltaTime());
    transform().SetPosition({next.x, next.y, 0});
    return;
  }
  if (goal == endPoint.Get()) {
    gameObject().SetActive(false);
    return;
  }
  // Wraps round after the last point: with 4 points, 3 becomes 0.
  currentPoint_ = (currentPoint_ + 1) % static_cast<int>(points.size());
}

void SeagullController::Throw() {
  if (auto* food = target.Get()) food->SetActive(true);
  if (auto* area = area_.Get()) {
    area->SetOffset({1, 0});
    area->SetRadius(0.5f);
  }
}

void SeagullController::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!isSetUp_) return;
  // Hiding the food is also what sends the gull back to its patrol, because PointToFlyAt tests
  // whether it is active.
  if (&other.gameObject() == target.Get()) target->SetActive(false);
  // Whatever it touches, the gull bites and turns towards the end of its loop.
  currentPoint_ = static_cast<int>(points.size()) - 1;
  if (auto* character = character_.Get()) character->PlayAnimationOnce(BiteState);
  if (auto* mission = MissionAnimatorController::Instance()) mission->PlayAudio_FinishAction();
}
