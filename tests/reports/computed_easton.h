#pragma once
// The report tests' Easton answer: a computed chart of three shafts with overdraw, as the Easton
// window hands it to the report.

#include "reports/report.h"

inline EastonAnswer ComputedEaston() {
    return {.Choices = {.BowWeight = 64,
                        .BowType = "Recurve or Longbow",
                        .ArrowLength = "28",
                        .BroadHeadWeight = "115 to 135 grs.",
                        .FastFlight = "Yes",
                        .Release = "No",
                        .OverDraw = "Yes",
                        .OverDrawAmount = "2\"",
                        .Over = "No"},
            .Code = "287",
            .Rows = {{{"2114", "XX75", "403"},
                      {"2213", "XX78", "393"},
                      {"2115", "X7", "441"},
                      {"", "", ""},
                      {"", "", ""},
                      {"", "", ""},
                      {"", "", ""}}},
            .Amo = "AMO Minimum Arrow Weight: 384 grains"};
}
