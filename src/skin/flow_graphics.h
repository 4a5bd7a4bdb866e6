// Flow_Graf_Module: the flow-diagram and sequencer background pictures, built once at start-up.
#pragma once
#include <QImage>

namespace Flow_Graf_Module {
inline QImage FlowBack;  // 1647 x 670 flow-panel background
inline QImage SeqBack;   // 458 x 140 sequencer step background
void MakeFlow();
void MakeSeqBack();
}  // namespace Flow_Graf_Module
