#pragma once
// Every grid over a dataset reaches both ends of its list at once: Ctrl+End and the scroll bar
// dragged to its end read the list's last rows from its end (Ctrl+Home and the bar dragged to its
// top, the first rows), and rows before the ones held are read as the grid scrolls up to them
// (see Dataset: the rows held are a window of the result). Started by the first grid model over
// a dataset; it watches the grids of the whole program, whoever made them.
namespace rz::ui {

void watchGridEnds();

} // namespace rz::ui
