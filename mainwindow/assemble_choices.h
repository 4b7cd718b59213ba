#pragma once
// The choices of the assemble panels' radio groups, kept for the jig assembly: four for
// a front double A-arm or strut, six for a solid rear axle. Each setter only stores its
// item index; every test and every start begins from item 0 of each group.

#include <cstdint>

struct tAssembleChoices {
  std::int32_t Upper = 0, Lower = 0, Tierod = 0, Mac = 0;
  std::int32_t UpperLeft = 0, LowerLeft = 0, UpperRight = 0, LowerRight = 0, Panhard = 0, RearSteer = 0;

  void Reset() { *this = tAssembleChoices{}; }
};

extern tAssembleChoices AssembleChoices;

void SetAssembleUpper(int item);
void SetAssembleLower(int item);
void SetAssembleTierod(int item);
void SetAssembleMac(int item);
void SetAssembleUpperLeft(int item);
void SetAssembleLowerLeft(int item);
void SetAssembleUpperRight(int item);
void SetAssembleLowerRight(int item);
void SetAssemblePanhard(int item);
void SetAssembleRearSteer(int item);
