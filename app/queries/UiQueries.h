#pragma once
// The scenario runner's view of the UI:
//   print panels   {"panels":["Const","Start"]}: the open panels by CanvasId name, in id order;
//                  `expect panels Const,Start` compares the names joined by commas
//   a locator      a UI element's screen point is its rectangle's centre
//   click NAME     clicks the button with this name or path ("Win/ContinueButton") as a tap on
//                  its centre would: it must be visible, interactable and the topmost control
//                  there, else the line fails naming the button
class ScenarioRunner;

void AddUiQueries(ScenarioRunner& runner);
