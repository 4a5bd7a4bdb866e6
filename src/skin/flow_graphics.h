// Flow_Graf_Module: the flow-diagram and sequencer background pictures, built once at start-up.
#pragma once
#include <QImage>
#include <QPainter>

#include "skin/made_aside.h"

namespace Flow_Graf_Module {
// 1647 x 670 flow-panel background, made aside (Get() waits for it); null until MakeFlow.
inline MadeAside<QImage> FlowBack;
inline QImage SeqBack;  // 458 x 140 sequencer step background; null until MakeSeqBack

// Design size of the flow diagram; every flow-panel position is given in it.
inline constexpr int kFlowWidth = 1647;
inline constexpr int kFlowHeight = 670;

// Builds FlowBack aside: the section plates, signal lines and joints of the diagram.
void MakeFlow();
// Builds SeqBack: the rounded step body over its bottom band.
void MakeSeqBack();

// Draws FlowBack at the painter's origin scaled by the zoom factor (destination
// 1647 x scale by 670 x scale). The scaled picture is kept for the next paint at the same zoom.
void PaintFlowBack(QPainter& g, float scale);
}  // namespace Flow_Graf_Module
