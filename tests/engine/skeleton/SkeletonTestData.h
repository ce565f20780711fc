/*
 * Supplies the skeleton tests with one figure as JSON text and a helper that turns such text into
 * skeleton data. The helper parses the text, then runs the skeleton reader under a fixed file
 * name, so that expected messages can be written out in full. Called without an argument it reads
 * the shared figure; tests for broken input pass their own text.
 */
#pragma once
// A small figure for the skeleton tests: an arm on a hip, eyes that blink, a hat that only the
// winter skin has, and animations of known lengths.
#include <memory>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/LoadContext.h"
#include "engine/skeleton/SkeletonJson.h"

namespace skeleton_test {

// Tests rely on these exact numbers, on the counts of entries and on the order of the slots, so a
// change here has to be followed there. Parents stand before their children, as the reader
// demands.
inline const char* kFigureJson = R"({
  "bones": [
    {"name": "root"},
    {"name": "hip", "parent": "root", "position": [0, 1]},
    {"name": "arm", "parent": "hip", "position": [1, 0], "rotation": 90},
    {"name": "hand", "parent": "arm", "position": [2, 0], "scale": 0.5}
  ],
  "slots": [
    {"name": "body", "bone": "hip", "attachment": "body"},
    {"name": "eyes", "bone": "hip", "attachment": "open"},
    {"name": "hat", "bone": "hip", "attachment": "cap"},
    {"name": "hand", "bone": "hand", "attachment": "mitten", "color": "#FF000080"}
  ],
  "skins": {
    "default": {
      "body": {"body": {"type": "ellipse", "size": [2, 3], "fill": "#3366FF",
                        "outline": "#112244", "outlineWidth": 0.1}},
      "eyes": {"open": {"type": "circle", "radius": 0.2, "position": [0, 1]},
               "closed": {"type": "rect", "size": [0.4, 0.05], "position": [0, 1]}},
      "hand": {"mitten": {"type": "circle", "radius": 0.3}}
    },
    "winter": {
      "hat": {"cap": {"type": "roundedRect", "size": [1, 0.5], "radius": 0.1}},
      "hand": {"mitten": {"type": "polygon", "points": [[0, 0], [1, 0], [0, 1]]}}
    }
  },
  "animations": {
    "wave": {"bones": {"arm": {"rotate": [{"time": 0, "value": 0}, {"time": 0.5, "value": 90},
                                          {"time": 1, "value": 0}]}}},
    "blink": {"duration": 1,
              "slots": {"eyes": {"attachment": [{"time": 0.5, "name": "closed"}]}}},
    "short": {"bones": {"hip": {"translate": [{"time": 0, "value": [0, 0]},
                                              {"time": 0.5, "value": [0, 2]}]}}},
    "step": {"duration": 1,
             "bones": {"hip": {"rotate": [{"time": 0, "value": 0, "curve": "stepped"},
                                          {"time": 0.5, "value": 30}],
                               "scale": [{"time": 0, "value": 1, "curve": "smooth"},
                                         {"time": 1, "value": [2, 3]}]}},
             "slots": {"body": {"color": [{"time": 0, "value": "#FFFFFF"},
                                          {"time": 1, "value": "#000000"}]}}},
    "long": {"duration": 2}
  }
})";

// Reads skeleton data from JSON text as if it were the file "figure.json".
inline std::shared_ptr<engine::skeleton::SkeletonData> ReadFigure(
    const std::string& text = kFigureJson) {
  engine::Json root;
  std::string error;
  // Text that is not JSON ends here with null, before the skeleton reader sees it. The parser's
  // message is not passed on, so a caller learns only that there is no data.
  if (!engine::ParseJson(text, root, error)) return nullptr;
  // This name begins each message of the reader, as in "figure.json at /bones".
  engine::LoadContext ctx("figure.json", nullptr);
  return engine::skeleton::ReadSkeletonData(root, ctx);
}

}  // namespace skeleton_test
