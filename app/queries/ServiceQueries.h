#pragma once
// Scenario queries of the device and publisher services:
//   print events [NAME]   analytics of this run (only those of call or name NAME); value: the count
//   print sounds [NAME]   every sound played this run with its pitch; value: the count
//   print haptics [KIND]  every haptic kind played this run; value: the count
//   print camera          the open virtual camera's key and id; value: the key's name
class ScenarioRunner;

void AddServiceQueries(ScenarioRunner& runner);
