#pragma once

#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenTypes.h"
#include "gameplay/controllers/HintTimeline.h"

namespace Engine {
class GameObject;
class Material;
class SpriteRenderer;
class Sprite;
class Template;
class Transform;
}  // namespace Engine

namespace Ostrel::Core {

class Edge;
class GreyEdge;
class ILevelHost;
class Point;

// The root of a level's object tree: its points, edges, picture, flags and solution path, the
// count of edges still to draw, the looping hint and the pen at the stroke's tip.
class Level : public Engine::Behaviour {
public:
    // Authored.
    Engine::Ref<Engine::Transform> container;
    Engine::Ref<Engine::Transform> greyLineContainer;
    const Engine::Template* edgeTemplate = nullptr;
    const Engine::Template* greyEdgeTemplate = nullptr;
    Engine::Ref<Engine::Transform> pencilTransform;
    Engine::Ref<Engine::GameObject> pencilObject;
    Engine::Ref<Engine::SpriteRenderer> pencilSprite;
    float lineWidth = 0.2f;
    Engine::Vector2 levelAnchored;
    bool specialLevel = false;
    Engine::Ref<Engine::SpriteRenderer> baseImage;
    Engine::Ref<Engine::Transform> completedHolder;
    Engine::Ref<Engine::SpriteRenderer> completeImage;
    bool buildGrey = false;
    std::shared_ptr<Engine::Material> greyMaterial;
    bool challenge = false;
    std::shared_ptr<Engine::Material> dotMaterial;
    Engine::Ref<Point> hintStartPoint;
    std::vector<Engine::Ref<Edge>> hintEdges;
    std::vector<Engine::Ref<Point>> listPoints;
    std::vector<Engine::Ref<Edge>> listEdges;
    int edgeCountLeft = 0;
    std::vector<Engine::Ref<GreyEdge>> listGreyEdges;
    std::vector<Engine::Ref<Point>> hintCheckPoints;

    // Run time.
    HintTimeline hintTween;
    bool penNotiTween = false;  // the pen wobble is running
    int prevHintIndex = 0;
    int currentHintIndex = 0;
    float currentHintLength = 0;
    float currentHintProgress = 0;
    float hintTotalLength = 0;
    Engine::Vector3 hintEffectPos;
    bool playingHint = false;

    void Update() override;
    void OnDestroy() override;

    // The opening of a level the controller puts up lasts until the second press of a double tap
    // on what put it up (Next, the skip) could no longer come; a draw field takes no press before.
    static constexpr float kOpeningSeconds = 0.25f;
    void BeginOpening();
    // True for a level that never began an opening.
    bool OpeningEnded() const;

    void FinishOneLine();
    bool IsWin() const { return edgeCountLeft == 0; }
    void ResetLevel();

    void PlayHintNormal(float speed, float delayPerSegment);
    void PlayHintChallenge(float speed, float delayPerSegment);
    void StopHintNormal();
    void StopHintChallenge();
    bool PlayingHint() const { return playingHint; }
    // One update of the hint playback with the timeline's value (length drawn so far).
    void HintUpdate(float value);

    const std::vector<Engine::Ref<Point>>& GetPoints() const { return listPoints; }

    void LevelHandleWhenWin();
    void LevelHandleWhenWinChallenge();
    void DisableNormalLevel();
    void DisableChallengeLevel();
    void CloseSpecialItem();

    void StartDrawLevel(Engine::Vector3 position);
    void UpdatePencil(Engine::Vector3 position);
    void SetPencil(std::shared_ptr<Engine::Sprite> pencil);
    void PlayPenNoti();
    void StopPenNoti();

    void SetLineMaterial(std::shared_ptr<Engine::Material> newMaterial, bool mustScale);
    void SetLineMaterial(Engine::Color dotColor, std::shared_ptr<Engine::Material> newMaterial,
                         bool mustScale);
    void OnlySetLineMaterial(std::shared_ptr<Engine::Material> newMaterial, bool mustScale);
    void OnlySetDotColor(Engine::Color dotColor);
    void SetLineScale(float scale);
    void SetLevelColor(Engine::Color color);

    void FadeLevel();
    // The outline's home-view move; the handle lets a caller join it to a sequence.
    Engine::TweenId LevelZoomIn(float duration);
    Engine::TweenId LevelZoomOut(float duration);

    // Authoring.
    void BuildLevel();
    void BuildGreyLevel();
    void BuildHint();
    void CheckAll();
    void ModifyEdges();

private:
    void PlayHint(float speed, float delayPerSegment, bool challengeHost);
    void StopHint(bool challengeHost);
    ILevelHost* HintHost() const;
    void ScaleTexture(Engine::Material* material, bool mustScale) const;
    void RestoreDotMaterial();
    void HidePicture();
    void DestroyGreyEdges();

    bool hintForChallenge_ = false;
    float openingEndsAt_ = 0;
    bool opening_ = false;
};

}  // namespace Ostrel::Core
