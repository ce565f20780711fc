"""Building blocks shared by every mission generator: scene objects and interface pieces (parts),
state machines (machines), PNG writing (png) and writing the documents (output)."""
