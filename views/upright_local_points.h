#pragma once
// The local points of a solved upright part that the steering panels read: the model
// builds every upright with these points in these places.

inline constexpr int kUprightLowerJoint = 0;     // B
inline constexpr int kUprightUpperJoint = 2;     // E
inline constexpr int kUprightTieRod = 4;         // S
inline constexpr int kUprightHub = 6;            // H
inline constexpr int kUprightHubExtension = 7;   // K
inline constexpr int kUprightReference = 8;      // defined at the vehicle origin
