#pragma once

class QComboBox;

// Widens the list that drops down from `box` to its longest entry, so that no label is
// cut; the box itself keeps its width.
void fitListToLongestEntry(QComboBox& box);
