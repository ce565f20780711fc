/*
 * Pairs text names with integer values for four layout enumerations. The numbers are written by
 * hand and have to agree with the enumerators from LayoutMath.h.
 */
#pragma once
// The names content uses for the layout enumerations.
#include "engine/core/FieldCodec.h"
#include "engine/ui/LayoutMath.h"

// Numbered row by row, so value % 3 is the column and value / 3 the row: LowerCenter is 7, column
// 1 of row 2.
ENGINE_ENUM_NAMES(engine::Alignment, {{"UpperLeft", 0},
                                      {"UpperCenter", 1},
                                      {"UpperRight", 2},
                                      {"MiddleLeft", 3},
                                      {"MiddleCenter", 4},
                                      {"MiddleRight", 5},
                                      {"LowerLeft", 6},
                                      {"LowerCenter", 7},
                                      {"LowerRight", 8}});
// The low bit stands for right and the next one for lower, so LowerRight is 1 + 2 = 3.
ENGINE_ENUM_NAMES(engine::GridCorner,
                  {{"UpperLeft", 0}, {"UpperRight", 1}, {"LowerLeft", 2}, {"LowerRight", 3}});
ENGINE_ENUM_NAMES(engine::GridAxis, {{"Horizontal", 0}, {"Vertical", 1}});
ENGINE_ENUM_NAMES(engine::GridConstraint,
                  {{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}});
