#pragma once

#include <memory>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "gameplay/level/EdgeCompareStruct.h"
#include "gameplay/level/EdgeTwoCompareStruct.h"

namespace Engine {
class LineRenderer;
class Material;
class Template;
}  // namespace Engine

namespace Ostrel::Core {

class Point;
class SmoothPoint;

// One curved edge of a level at play time: projects the finger onto its baked samples, decides
// when it is finished and writes the drawn part into its line. Every intermediate result lives
// in the fields below, so a pointer event allocates nothing once the line has its capacity.
class Edge : public Engine::Component {
public:
    // Authored.
    Engine::Ref<SmoothPoint> leftSmoothPoint;
    Engine::Ref<SmoothPoint> rightSmoothPoint;
    const Engine::Template* smoothPointTemplate = nullptr;
    float lineSegmentSize = 0.15f;
    std::vector<Engine::Vector3> pointsInLine;
    std::vector<float> partsLength;
    int pointCount = 0;
    Engine::Vector3 leftPointPosition;
    Engine::Vector3 rightPointPosition;
    float totalLength = 0;
    bool completed = false;
    float widthOfThisLine = 0.1f;
    Engine::Ref<Engine::LineRenderer> lineRenderer;
    Engine::Ref<Point> leftPoint;
    Engine::Ref<Point> rightPoint;

    // Run time.
    std::vector<Engine::Ref<SmoothPoint>> s_linePoints;
    std::vector<Engine::Vector3> s_linePositions;
    std::vector<Engine::Vector3> s_smoothedPoints;
    float currentProgress = 0;
    float currentLength = 0;
    bool isLeftToRight = true;
    float lineScale = 1;
    Engine::Vector3 mousePositionOnEdge;
    int m_currentIndex = 0;
    int m_lastIndex = 0;
    Engine::Vector3 m_lastPoint;
    float m_lastDist = 0;
    float m_newLength = 0;
    float n_angle = 0;
    float n_line = 0;
    float n_ch = 0;
    float n_ck = 0;
    float n_cd = 0;

    void DrawFirstTime(Engine::Vector3 mousePoint, Point* startPoint);
    void DrawFollowFinger(Engine::Vector3 mousePosition);
    void CalculateProgress(Engine::Vector3 mousePoint);
    void CalculateLastPointLTR(Engine::Vector3 mousePoint);
    void CalculateLastPointRTL(Engine::Vector3 mousePoint);
    void DrawVerThree();

    OStruct::EdgeTwoCompareStruct DistanceFromAPointToLineOfTwoPoint(Engine::Vector3 point,
                                                                     Engine::Vector3 start,
                                                                     Engine::Vector3 end);
    float DistanceFromAPointToThis(Engine::Vector3 point);
    OStruct::EdgeCompareStruct DistanceFromAPointToStraight(Engine::Vector3 point);

    bool CanDone() const;
    bool CanSwitch() const;
    bool CheckCompleted();
    void ResetEdge();
    void ClearEdge();

    // Hint fill by a fraction of the sample sequence; a progress outside [0, 1] is held to it.
    Engine::Vector3 FillEdgeReturnPos(Point* startPoint, float progress);
    void FillEdge(Point* startPoint, float progress) { FillEdgeReturnPos(startPoint, progress); }
    void Draw();

    Point* GetAnotherPoint(Point* currentPoint) const;
    bool HasPoint(Point* checkPoint) const;
    std::vector<Engine::Vector3> GetPositionsWithBeginPoint(Point* beginPoint) const;
    Engine::Vector3 GetMouseOnEdge() const { return mousePositionOnEdge; }
    float GetProgress() const { return currentProgress; }
    void SetMaterial(std::shared_ptr<Engine::Material> newMaterial);
    void SetScale(float value);

    // Authoring.
    void Generate(float lineWidth);
    void SetupEdge(Point* a, Point* b, float lineWidth);
    void Check();
    void Modify();
    void ReviewEdge();
    void DeleteReviewEdge();

private:
    bool Traceable() const;
    Engine::LineRenderer* FindLineRenderer();
    // Writes `count` samples in stroke order from the start end, then optionally one more point.
    void WriteLine(bool leftToRight, int count, const Engine::Vector3* extra, bool setWidths);
};

}  // namespace Ostrel::Core
