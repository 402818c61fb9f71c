#pragma once
// Scenario queries of the coin counter, the shop and the lucky cups:
//   print coins   {"coins":50}: the number the coin counter shows; value: that number
//   print shop    the shop's offers in order: product (null for an empty slot), price, sold, and
//                 whether its buy button can be pressed; value: the number of offers sold
//   print cups    the cups of the lucky-cups game from left to right on screen: name, what it hides
//                 ("coins" with the amount, or the product), opened; value: the cups opened
class ScenarioRunner;

void AddEconomyQueries(ScenarioRunner& runner);
