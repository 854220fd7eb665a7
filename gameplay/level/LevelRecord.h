#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

namespace Ostrel::Core {

// A level's figure as plain data: what a baked level file holds and what the level template
// builds its objects from. References between records are indices (-1: none). Positions are in
// the level's own frame. The authoring tools bake records with LevelBaker without any scene.

// A sprite placed in the level's frame (picture or finished picture).
struct PictureRecord {
    std::string sprite;  // resource path under assets/, without extension
    Engine::Vector3 position;
    Engine::Vector3 scale{1, 1, 1};
};

struct PointRecord {
    Engine::Vector3 position;
    bool effect = false;     // the point has a dot
    std::vector<int> edges;  // every edge ending here, in the authored order
};

struct EdgeRecord {
    int leftPoint = -1;
    int rightPoint = -1;
    std::vector<Engine::Vector3> controlPoints;  // from the left end to the right end
    float lineSegmentSize = 0.15f;
    // Baked from the control points:
    std::vector<Engine::Vector3> pointsInLine;
    std::vector<float> partsLength;  // planar distance from sample j to j+1
    int pointCount = 0;
    Engine::Vector3 leftPointPosition;
    Engine::Vector3 rightPointPosition;
    float totalLength = 0;  // partsLength summed in index order
    float widthOfThisLine = 0.1f;
};

// A grey copy of one edge in the outline picture.
struct GreyEdgeRecord {
    int edge = -1;
    float widthOfThisLine = 0.2f;
};

struct LevelRecord {
    std::string name;
    Engine::Vector2 frame{5.0f, 6.5f};  // authoring frame; 4 x 4 for the tutorial and guide figures
    float lineWidth = 0.2f;
    Engine::Vector2 levelAnchored;
    bool specialLevel = false;
    bool challenge = false;
    bool buildGrey = false;
    std::optional<PictureRecord> baseImage;
    std::optional<PictureRecord> completeImage;  // present: the level has a finished picture
    std::string pencilSprite;                    // default pen image; the controllers replace it
    std::string greyMaterial = "GreyLine";
    std::string dotMaterial = "Dot";
    std::string matchingColor;  // tutorial figure only: "#rrggbb" outline colour when it opens
    std::vector<PointRecord> points;
    std::vector<EdgeRecord> edges;
    std::vector<GreyEdgeRecord> greyEdges;
    int hintStartPoint = -1;
    std::vector<int> hintEdges;        // the solution path in drawing order
    std::vector<int> hintCheckPoints;  // the point each solution edge starts at
    int edgeCountLeft = 0;
};

}  // namespace Ostrel::Core
