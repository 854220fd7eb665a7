/*
 * Builds the object tree for a level from its record, with a LevelInBox component on the root, and
 * starts and stops its hint animation. Build creates the three containers before the figure,
 * because BuildFigure is given their transforms, then passes the figure to the component and makes
 * the hand.
 */
#include "gameplay/level/LevelInBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "gameplay/level/Edge.h"
#include "gameplay/level/LevelMaterials.h"
#include "gameplay/level/LevelRecord.h"
#include "gameplay/level/LevelTemplate.h"

namespace Ostrel::Core {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

LevelInBox* LevelInBox::Build(const LevelRecord& record, Transform* parent) {
    GameObject* root = GameObject::Create(record.name.empty() ? "LevelInBox" : record.name, parent);
    Transform* rootT = root->transform();
    auto* level = root->AddComponent<LevelInBox>();
    level->lineWidth = record.lineWidth;

    GameObject* lines = GameObject::Create("LineContainer", rootT);
    GameObject* points = GameObject::Create("PointContainer", rootT);
    GameObject* grey = GameObject::Create("GreyLineContainer", rootT);
    level->lineContainer = lines->transform();
    level->greyLineContainer = grey->transform();
    LevelTemplate::Figure figure =
        LevelTemplate::BuildFigure(record, points->transform(), lines->transform(), grey->transform(),
                                   LevelMaterials::Get(record.greyMaterial));
    level->TakeFigure(figure, record);
    level->MakeHand(rootT);
    return level;
}

void LevelInBox::PlayHint(float duration, float delay) {
    ResetHint();
    SetLineMaterial(hintMaterial);
    LoopHint(duration, delay);
}

void LevelInBox::StopHint() {
    ClearHint();
    // The hand is looked up through its handle and skipped when there is none, so stopping works
    // without a hand.
    if (GameObject* hand = handObject.Get()) hand->SetActive(false);
    prevIndex = 0;
}

Vector3 LevelInBox::HandTip(const Edge& edge, Vector3 sample) const {
    // Samples are in the edge's local space; this gives the world position, following any move or
    // scaling of the level.
    return edge.transform()->TransformPoint(sample);
}

}  // namespace Ostrel::Core
