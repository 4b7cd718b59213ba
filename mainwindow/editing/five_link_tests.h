#pragma once
// A five-link suspension whose two lower (upper) links share their outer joint has a
// lower (upper) A-arm: B and P (E and Q) coincide within 0.001 in X, Y and Z. These
// tests keep the file's two flags in step with the points while the user edits them:
// compare after an edit of the five-link rows, or (synchronise) keep the second joint
// on the ball joint after an edit of B or E in the suspension edit.

void TestFiveLinkLower(bool synchronise);
void TestFiveLinkUpper(bool synchronise);
