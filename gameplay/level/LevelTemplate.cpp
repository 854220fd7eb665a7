/*
 * Turns a level record into live objects, linked by reference where the record uses indices.
 * BuildFigure makes the points, edges and outline copies in that order, since each stage looks up
 * objects made before it; Build puts a Level root around that figure and adds the pictures, the
 * pen and the hint path. RegisterLevelTemplates loads records and registers for each a function
 * that runs Build, so one record can serve many copies. HintCheckPoints stands apart and works out
 * the hint's points from edges already built.
 */
#include "gameplay/level/LevelTemplate.h"
#include "engine/render/Sprite.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/interfaces/IDotEffect.h"
#include "gameplay/level/Edge.h"
#include "gameplay/level/GreyEdge.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelFile.h"
#include "gameplay/level/LevelMaterials.h"
#include "gameplay/level/PenPicture.h"
#include "gameplay/level/Point.h"
#include "gameplay/level/SmoothPoint.h"

namespace Ostrel::Core {
namespace {

using Engine::GameObject;
using Engine::Transform;

// Draw order inside a level: picture, outline, edge lines, pen.
constexpr int kPictureOrder = 0;
constexpr int kOutlineOrder = 1;
constexpr int kLineOrder = 2;
constexpr int kPenOrder = 10;

std::shared_ptr<Engine::Sprite> SpriteAt(const std::string& path) {
    return Engine::Sprite::LoadOrNamed(path);
}

Engine::SpriteRenderer* MakePicture(const char* name, const PictureRecord& picture, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(picture.position);
    go->transform()->SetLocalScale(picture.scale);
    auto* renderer = go->AddComponent<Engine::SpriteRenderer>();
    renderer->sprite = SpriteAt(picture.sprite);
    renderer->sortingOrder = kPictureOrder;
    return renderer;
}

}  // namespace

// Turns a record index into an object. With 3 points, 0 to 2 give a point, while 3 and the -1 used
// for no reference give null, which callers store or test for.
Point* LevelTemplate::Figure::PointAt(int index) const {
    return index >= 0 && index < static_cast<int>(points.size()) ? points[static_cast<size_t>(index)]
                                                                 : nullptr;
}

Edge* LevelTemplate::Figure::EdgeAt(int index) const {
    return index >= 0 && index < static_cast<int>(edges.size()) ? edges[static_cast<size_t>(index)] : nullptr;
}

LevelTemplate::Figure LevelTemplate::BuildFigure(const LevelRecord& record, Transform* pointHolder,
                                                 Transform* edgeContainer, Transform* greyContainer,
                                                 std::shared_ptr<Engine::Material> greyMaterial) {
    Figure figure;
    figure.points.reserve(record.points.size());
    // Points and edges get one object per record entry with none left out, so an index in the
    // record is also the index in the figure; PointAt and EdgeAt rest on this.
    for (size_t i = 0; i < record.points.size(); ++i) {
        const PointRecord& p = record.points[i];
        GameObject* go = GameObject::Create("Point" + std::to_string(i), pointHolder);
        go->transform()->SetLocalPosition(p.position);
        auto* point = go->AddComponent<Point>();
        point->effect = p.effect;
        // Point reaches its dot only when effect is true, so the dot is installed under that same
        // flag.
        if (p.effect) point->dotEffect.Set(IDotEffect::Install(go));
        figure.points.push_back(point);
    }

    figure.edges.reserve(record.edges.size());
    for (size_t i = 0; i < record.edges.size(); ++i) {
        const EdgeRecord& e = record.edges[i];
        GameObject* go = GameObject::Create("Edge" + std::to_string(i), edgeContainer);
        auto* line = go->AddComponent<Engine::LineRenderer>();
        line->textureMode = Engine::LineTextureMode::Tile;
        // Level coordinates, so the lines follow the level when it pulses or moves.
        line->useWorldSpace = false;
        line->sortingOrder = kLineOrder;
        line->startWidth = e.widthOfThisLine;
        line->endWidth = e.widthOfThisLine;
        line->Reserve(e.pointCount + 1);
        auto* edge = go->AddComponent<Edge>();
        edge->lineSegmentSize = e.lineSegmentSize;
        // Samples and lengths come ready from the record and nothing here derives them again, so
        // moving a control point in a record does not change the line unless the baked values are
        // renewed too.
        edge->pointsInLine = e.pointsInLine;
        edge->partsLength = e.partsLength;
        edge->pointCount = e.pointCount;
        edge->leftPointPosition = e.leftPointPosition;
        edge->rightPointPosition = e.rightPointPosition;
        edge->totalLength = e.totalLength;
        edge->widthOfThisLine = e.widthOfThisLine;
        edge->lineRenderer = line;
        edge->leftPoint = figure.PointAt(e.leftPoint);
        edge->rightPoint = figure.PointAt(e.rightPoint);
        for (size_t j = 0; j < e.controlPoints.size(); ++j) {
            GameObject* c = GameObject::Create("SmoothPoint" + std::to_string(j), go->transform());
            c->transform()->SetLocalPosition(e.controlPoints[j]);
            auto* smooth = c->AddComponent<SmoothPoint>();
            // The first and last control points mark the ends. A single control point passes both
            // tests and serves as both ends; with none, neither is assigned.
            if (j == 0) edge->leftSmoothPoint = smooth;
            if (j + 1 == e.controlPoints.size()) edge->rightSmoothPoint = smooth;
        }
        figure.edges.push_back(edge);
    }
    // Points were made before there were edges to refer to, so their edge lists need this second
    // pass. Authored order is kept, and an index without an edge is dropped.
    for (size_t i = 0; i < record.points.size(); ++i)
        for (int e : record.points[i].edges)
            if (Edge* edge = figure.EdgeAt(e)) figure.points[i]->edges.emplace_back(edge);

    if (record.buildGrey && greyContainer) {
        for (size_t i = 0; i < record.greyEdges.size(); ++i) {
            const GreyEdgeRecord& g = record.greyEdges[i];
            Edge* edge = figure.EdgeAt(g.edge);
            // A skipped entry leaves figure.greyEdges shorter than the record's list, so positions
            // in the two need not match; the object's name still carries the record's index.
            if (!edge) continue;
            GameObject* go = GameObject::Create("GreyEdge" + std::to_string(i), greyContainer);
            auto* line = go->AddComponent<Engine::LineRenderer>();
            line->useWorldSpace = false;
            line->sortingOrder = kOutlineOrder;
            // Every copy holds the one material passed in, so fading that material fades the whole
            // outline together.
            line->sharedMaterial = greyMaterial;
            auto* grey = go->AddComponent<GreyEdge>();
            grey->lineRenderer = line;
            grey->Draw(*edge, g.widthOfThisLine);
            figure.greyEdges.push_back(grey);
        }
    }
    return figure;
}

GameObject* LevelTemplate::Build(const LevelRecord& record, Transform* parent) {
    GameObject* root = GameObject::Create(record.name.empty() ? "Level" : record.name, parent);
    Transform* rootT = root->transform();
    auto* level = root->AddComponent<Level>();
    level->lineWidth = record.lineWidth;
    level->levelAnchored = record.levelAnchored;
    level->specialLevel = record.specialLevel;
    level->buildGrey = record.buildGrey;
    level->challenge = record.challenge;
    // Fetched before BuildFigure, which hands greyMaterial to the outline copies.
    level->greyMaterial = LevelMaterials::Get(record.greyMaterial);
    level->dotMaterial = LevelMaterials::Get(record.dotMaterial);

    GameObject* container = GameObject::Create("Container", rootT);
    GameObject* pointHolder = GameObject::Create("Points", rootT);
    GameObject* greyContainer = GameObject::Create("GreyLineContainer", rootT);
    level->container = container->transform();
    level->greyLineContainer = greyContainer->transform();

    Figure figure = BuildFigure(record, pointHolder->transform(), container->transform(),
                                greyContainer->transform(), level->greyMaterial);
    for (Point* p : figure.points) level->listPoints.emplace_back(p);
    for (Edge* e : figure.edges) level->listEdges.emplace_back(e);
    for (GreyEdge* g : figure.greyEdges) level->listGreyEdges.emplace_back(g);

    if (record.baseImage) {
        Engine::SpriteRenderer* picture = MakePicture("BaseImage", *record.baseImage, rootT);
        // With buildGrey set, the grey copies serve as the outline; the picture is still made but
        // starts hidden.
        picture->gameObject()->SetActive(!record.buildGrey);
        level->baseImage = picture;
    }
    if (record.completeImage) {
        GameObject* holder = GameObject::Create("CompletedHolder", rootT);
        level->completedHolder = holder->transform();
        level->completeImage = MakePicture("CompleteImage", *record.completeImage, holder->transform());
        // The holder is switched off rather than the picture inside it, so activating and scaling
        // the holder is enough to bring the picture up.
        holder->SetActive(false);
    }

    GameObject* pen = GameObject::Create("Pencil", rootT);
    GameObject* body = GameObject::Create("PencilBody", pen->transform());
    auto* penSprite = body->AddComponent<Engine::SpriteRenderer>();
    penSprite->sprite = PenPicture(SpriteAt(record.pencilSprite));
    penSprite->sortingOrder = kPenOrder;
    level->pencilObject = pen;
    level->pencilTransform = pen->transform();
    level->pencilSprite = penSprite;
    pen->SetActive(false);

    level->hintStartPoint = figure.PointAt(record.hintStartPoint);
    // Hint entries that match nothing are kept as null, not dropped, so the lists stay in step:
    // with 3 edges, indices 2, -1, 0 give edge 2, null, edge 0.
    for (int e : record.hintEdges) level->hintEdges.emplace_back(figure.EdgeAt(e));
    for (int p : record.hintCheckPoints) level->hintCheckPoints.emplace_back(figure.PointAt(p));
    level->edgeCountLeft = record.edgeCountLeft;
    return root;
}

std::vector<const Engine::Template*> RegisterLevelTemplates(const std::vector<std::string>& paths) {
    std::vector<const Engine::Template*> registered;
    registered.reserve(paths.size());
    for (const std::string& path : paths) {
        auto record = LevelFile::Load(path);
        // A record that did not load is skipped, so the result can be shorter than paths and its
        // positions need not match.
        if (!record) continue;
        // The registered function shares ownership of the record, which must outlive this call
        // because Build reads it at each instantiation.
        auto shared = std::make_shared<const LevelRecord>(std::move(*record));
        registered.push_back(Engine::Resources::RegisterTemplate(
            path, [shared](Transform* parent) { return LevelTemplate::Build(*shared, parent); }));
    }
    return registered;
}

std::vector<Engine::Ref<Point>> LevelTemplate::HintCheckPoints(
    Point* start, const std::vector<Engine::Ref<Edge>>& hintEdges) {
    std::vector<Engine::Ref<Point>> points;
    if (hintEdges.empty()) return points;
    Point* current = start;
    points.emplace_back(current);
    for (size_t i = 0; i + 1 < hintEdges.size(); ++i) {
        Edge* edge = hintEdges[i].Get();
        // The far end of this edge is where the next begins. Edges 0-1, 1-2 and 2-0 from point 0
        // give points 0, 1, 2; leaving out the last edge's end gives one point per hint edge.
        current = edge ? edge->GetAnotherPoint(current) : nullptr;
        points.emplace_back(current);
    }
    return points;
}

}  // namespace Ostrel::Core
