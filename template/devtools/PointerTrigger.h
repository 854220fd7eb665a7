#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"

// The pointer events of an element handed to functions bound in its layout: enter, down, up, the
// start of a drag and every move while pressed.
class PointerTrigger : public Engine::Behaviour,
                       public Engine::IPointerEnterHandler,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerUpHandler,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler {
public:
    using Handler = std::function<void(Engine::PointerEventData&)>;
    Handler pointerEnter, pointerDown, pointerUp, beginDrag, pointerMove;

    void OnPointerEnter(Engine::PointerEventData& e) override { Run(pointerEnter, e); }
    void OnPointerDown(Engine::PointerEventData& e) override { Run(pointerDown, e); }
    void OnPointerUp(Engine::PointerEventData& e) override { Run(pointerUp, e); }
    void OnBeginDrag(Engine::PointerEventData& e) override { Run(beginDrag, e); }
    void OnDrag(Engine::PointerEventData& e) override { Run(pointerMove, e); }

private:
    static void Run(const Handler& h, Engine::PointerEventData& e) {
        if (h) h(e);
    }
};

// An invisible full-screen catcher that lets a pointer through where the element beneath it
// follows the pointer's moves (a draw field, a scroll view, a slider): those need the whole
// press, down, moves and up, which a catcher handing on only presses and clicks would break.
class PassThroughCatcher : public Engine::Image {
public:
    bool HitTest(Engine::Vector2 screen) const override;
};
