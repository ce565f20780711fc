"""The reward stickers and mission icons of the home theme. A sticker is the bare emoji, so the
showcase can show an item not yet won as its silhouette; an icon sits on a bright badge."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))

from emoji import badge, render  # noqa: E402

# One world unit on the room's shelf (100 pixels per unit), a cell of the showcase.
STICKER_SIZE = 100


def write_sticker(relative, code):
    """content/<relative> from the emoji `code`."""
    render(code, relative, STICKER_SIZE)


def write_icon(relative, code):
    """A mission icon: the emoji on a bright badge, 1.8 units in the room (180 pixels)."""
    badge(code, relative, 180, fill="#FFFFFF", rim="#FF9800")
