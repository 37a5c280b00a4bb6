/*
 * Registers one tester button per preset speed, each handing its own scale to the same function,
 * which sets the engine's global time scale.
 */
#include "qa_tools/console/TimeScale.hpp"

#include "platform/loop/Time.hpp"
#include "qa_tools/tagging/QAToolsRegistry.hpp"

namespace QATools {

void TimeScale::UnlockAll(float scale) { Engine::Time::SetTimeScale(scale); }

void TimeScale::RegisterTesterActions() {
  struct Button {
    const char* label;
    float value;
    QAToolsColor color;
  };
  // The scale is game time per real time: at 0.05 one game second lasts 20 real seconds, at 20 it
  // lasts 0.05, and at 0 it stops.
  const Button buttons[] = {
      {"Stop time!", 0.0f, {1, 0.3f, 0.3f, 1}}, {"Over 1/100", 0.01f, {1, 1, 1, 1}}, {"time 1/20", 0.05f, {1, 1, 1, 1}},
      {"time 1/5", 0.2f, {1, 1, 1, 1}},         {"time 1/2", 0.5f, {1, 1, 1, 1}},    {"Normal Time", 1.0f, {0.2f, 1, 0.2f, 1}},
      {"time 2x", 2.0f, {1, 1, 0.5f, 1}},       {"time 5x", 5.0f, {1, 1, 0.5f, 1}},  {"time 20x", 20.0f, {1, 1, 0.5f, 1}},
      {"time 100x", 100.0f, {1, 1, 0.5f, 1}}};
  for (const Button& button : buttons)
    QAToolsRegistry::RegisterButton(Category, button.label, "TimeScale.UnlockAll", &UnlockAll, {button.value},
                                    button.color);
}

}  // namespace QATools
