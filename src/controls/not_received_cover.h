// NotReceivedCover: the notice over an editor's panel while its edit buffer holds nothing received.
#pragma once

class QLabel;
class QWidget;

namespace NotReceivedCover {
// A label covering the whole panel (its owner keeps it fitted to the panel's size and sets its
// text); a click on it edits nothing underneath.
QLabel* Over(QWidget* panel);
}  // namespace NotReceivedCover
