#pragma once
// One box per action of the setup tools: a command may solve the corner dozens of times
// (a search for a target, a re-fit), and whatever the solves say is gathered and shown
// once at the end, each text once. Questions still go to the user at once. An action
// run inside another is part of it and says nothing of its own.

#include <functional>

void SayOncePerAction(const std::function<void()>& action);
