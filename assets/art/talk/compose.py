#!/usr/bin/env python3
"""Writes the students' talk pictures: a 240 x 240 bust of each student in each of the five moods.

The talk box shows the student who speaks, so each picture must read as the same girl as her portrait
(assets/art/students/) and her class-room figure. The hair, the skin, the eyes and the outfit colours
therefore come from the class-room parts (assets/art/classroom/compose.py); this file adds only the
bust, the mood faces and the small signs around the head. Change a part and run
`python3 assets/art/talk/compose.py` instead of editing the generated pictures by hand.

Moods, the same index for every student: 0 calm, 1 happy, 2 worried, 3 surprised (or shy), 4 tired (or
sulky). Which of the pair a student shows follows her lines in data/classhours/talks.json: 찬란 is
surprised, the other three are shy; 다온 and 예슬 are tired, 찬란 and 태리 sulky.
"""
import os
import runpy
import types

HERE = os.path.dirname(os.path.abspath(__file__))


def load_classroom_parts():
    # Running the file by path (not importing it) writes nothing into the class-room folder.
    path = os.path.join(HERE, "..", "classroom", "compose.py")
    return types.SimpleNamespace(**runpy.run_path(path))


room = load_classroom_parts()
INK, SKIN, SKIN_SHADE, CHEEK = room.INK, room.SKIN, room.SKIN_SHADE, room.CHEEK
line, eyes_open = room.line, room.eyes_open

SIZE = 240
# File name of each student and her key in the class-room parts.
STUDENTS = {"daon": "daon", "yeseul": "yeseul", "chanran": "chanran", "tari": "tari"}
KOREAN = {"daon": "다온", "yeseul": "예슬", "chanran": "찬란", "tari": "태리"}
BACKDROP = {"daon": "#DCEBF8", "yeseul": "#FBE1E9", "chanran": "#E0F2E4", "tari": "#FCF1CC"}
MOODS = ["calm", "happy", "worried", "surprised", "tired"]


# ---- face parts in head coordinates (the face is a circle of radius 44 at 0, 0) ----

def brows(kind):
    """Eyebrows: `up` raised (surprise), `worry` with the inner ends lifted, `cross` with them pulled down."""
    d = {"up": ("M-22 -13 Q -15 -19, -8 -13", "M8 -13 Q 15 -19, 22 -13"),
         "worry": ("M-23 -6 L -9 -12", "M9 -12 L 23 -6"),
         "cross": ("M-23 -11 L -9 -6", "M9 -6 L 23 -11"),
         "flat": ("M-22 -9 H -9", "M9 -9 H 22")}[kind]
    return line(d[0], 2.6) + line(d[1], 2.6)


def half_eyes(dx=0, dy=0):
    """Heavy-lidded eyes: the lower half of each eye under a straight lid."""
    eye = ""
    for cx in (-15 + dx, 15 + dx):
        cy = 4 + dy
        eye += (f'<path d="M{cx - 5.5} {cy} A 5.5 5.5 0 0 0 {cx + 5.5} {cy} Z" fill="{INK}"/>'
                + line(f"M{cx - 7} {cy} H {cx + 7}", 3))
    return eye


def cheeks(r=7, opacity=0.7):
    return (f'<circle cx="-26" cy="18" r="{r}" fill="{CHEEK}" opacity="{opacity}"/>'
            f'<circle cx="26" cy="18" r="{r}" fill="{CHEEK}" opacity="{opacity}"/>')


# A deep blush with little hatch lines, for the shy faces.
BLUSH = (f'<ellipse cx="-26" cy="18" rx="11" ry="7" fill="#F28DA5" opacity="0.75"/>'
         f'<ellipse cx="26" cy="18" rx="11" ry="7" fill="#F28DA5" opacity="0.75"/>'
         '<path d="M-32 21 L -29 15 M-26 21 L -23 15 M-20 21 L -17 15 M20 21 L 23 15 M26 21 L 29 15 M32 21 L 35 15" '
         'stroke="#E26E8C" stroke-width="1.6" stroke-linecap="round"/>')
# Pale blue shadows under tired eyes.
BAGS = ('<path d="M-21 10 Q -15 14, -9 10 M9 10 Q 15 14, 21 10" stroke="#9AA3C8" stroke-width="2.2" fill="none" '
        'stroke-linecap="round"/>')
WAVY = line("M-9 26 Q -4.5 22, 0 26 Q 4.5 30, 9 26", 2.6)
LOOK_DOWN = line("M-21 6 Q -15 10, -9 6") + line("M9 6 Q 15 10, 21 6")
BIG_GRIN = (f'<path d="M-15 16 Q 0 40, 15 16 Z" fill="{INK}"/><path d="M-7 26 Q 0 33, 7 26 Z" fill="#E5737F"/>')


def calm(student):
    """The calm face is the student's own class-room neutral face, the one her portrait wears."""
    return room.FACES[f"neutral_{STUDENTS[student]}"][1]


HAPPY = room.SMILE_EYES + cheeks(8, 0.8) + room.OPEN_SMILE
WORRIED = eyes_open(4.5, 0, 2) + brows("worry") + cheeks(6, 0.45) + WAVY

FACES = {
    "daon": {
        "happy": HAPPY,
        "worried": WORRIED,
        # Caught out (the bear doll, a question she is ashamed to ask): a flustered glance aside.
        "surprised": eyes_open(4.5, 5, 1) + brows("worry") + BLUSH + line("M-7 25 Q -2 28, 2 25 Q 5 23, 8 25", 2.6),
        # The leader who is never allowed a bad day, worn out.
        "tired": half_eyes(0, 2) + brows("worry") + BAGS + cheeks(6, 0.35) + line("M-6 27 Q 0 24, 6 27", 2.6),
    },
    "yeseul": {
        "happy": HAPPY,
        "worried": eyes_open(4.5, -2, 3) + brows("worry") + cheeks(6, 0.45) + line("M-6 27 Q 0 23, 6 27", 2.6),
        # Praise makes her face hot: eyes down, a tiny smile, a deep blush.
        "surprised": LOOK_DOWN + brows("worry") + BLUSH + line("M-5 25 Q 0 28, 5 25", 2.4),
        "tired": half_eyes(-1, 3) + brows("worry") + BAGS + cheeks(6, 0.35) + line("M-5 27 Q 0 24, 5 27", 2.4),
    },
    "chanran": {
        "happy": room.SMILE_EYES + cheeks(8, 0.85) + BIG_GRIN,
        "worried": WORRIED,
        "surprised": eyes_open(6.5) + brows("up") + cheeks()
        + f'<ellipse cx="0" cy="26" rx="7" ry="9" fill="{INK}"/><ellipse cx="0" cy="30" rx="4" ry="3" fill="#E5737F"/>',
        # Deflated: the grin gone, the lids down, a small pout.
        "tired": half_eyes(0, 2) + brows("worry") + cheeks(6, 0.5)
        + f'<ellipse cx="3" cy="26" rx="4" ry="3.5" fill="{INK}"/>',
    },
    "tari": {
        "happy": room.SMILE_EYES + cheeks() + f'<path d="M-10 20 Q 2 33, 12 18 Z" fill="{INK}"/>'
        + '<path d="M-3 25 Q 2 29, 7 24 Z" fill="#E5737F"/>',
        "worried": eyes_open(4.5, 4, 2) + brows("worry") + cheeks(6, 0.45) + line("M-8 27 Q -2 24, 9 26", 2.6),
        # "......칫": eyes turned away, brows down, the blush she would deny.
        "surprised": eyes_open(4.5, 6, 0) + brows("cross") + BLUSH + line("M-2 26 Q 3 23, 8 26", 2.6),
        # Bored and unimpressed: heavy lids, brows down, the mouth pulled to one side.
        "tired": half_eyes(2, 1) + brows("cross") + cheeks(6, 0.4) + line("M-6 26 L 9 23", 3),
    },
}


# ---- signs around the head (picture coordinates) ----

def star(cx, cy, r, colour):
    k = r * 0.3
    return (f'<path d="M{cx} {cy - r} L {cx + k} {cy - k} L {cx + r} {cy} L {cx + k} {cy + k} L {cx} {cy + r} '
            f'L {cx - k} {cy + k} L {cx - r} {cy} L {cx - k} {cy - k} Z" fill="{colour}"/>')


def sweat(x):
    return (f'<path d="M{x} 54 C {x - 10} 72, {x - 10} 84, {x} 86 C {x + 10} 84, {x + 10} 72, {x} 54 Z" fill="#9AC4FF" '
            f'stroke="#6E9ED8" stroke-width="2"/><path d="M{x - 4} 74 C {x - 5} 78, {x - 4} 80, {x - 2} 81" stroke="#FFFFFF" '
            'stroke-width="2" fill="none" stroke-linecap="round"/>')


SIGNS = {
    "sparkle": star(30, 46, 14, "#F6D365") + star(212, 34, 10, "#F6D365") + star(214, 140, 7, "#FFFFFF")
    + '<circle cx="46" cy="18" r="4" fill="#F29CB5"/><circle cx="26" cy="128" r="4" fill="#FFFFFF"/>',
    "sweat": sweat(206),
    # 태리's ponytail fills the right side, so her drop runs down the left.
    "sweat_left": sweat(34),
    "flush": '<path d="M24 66 L 34 56 M20 82 L 34 76 M38 46 L 42 34" stroke="#E26E8C" stroke-width="3.5" stroke-linecap="round"/>',
    "shock": '<path d="M202 28 V54" stroke="#E26E8C" stroke-width="8" stroke-linecap="round"/><circle cx="202" cy="68" r="5" fill="#E26E8C"/>'
             '<path d="M30 40 L 44 54 M18 66 L 38 70 M46 20 L 52 38" stroke="#6E9ED8" stroke-width="3.5" stroke-linecap="round"/>',
    "gloom": '<path d="M180 30 C 176 18, 192 10, 200 18 C 206 8, 226 12, 224 24 C 236 24, 236 40, 224 40 H184 C 172 40, 170 32, 180 30 Z" fill="#8C8496"/>'
             '<path d="M190 46 L 186 56 M204 46 L 200 56 M218 46 L 214 56" stroke="#9AC4FF" stroke-width="3" stroke-linecap="round"/>',
    # A sigh: a trail of breath puffs drifting out past the cheek.
    "sigh": '<circle cx="176" cy="154" r="4" fill="#FFFFFF" stroke="#AEB6D4" stroke-width="2"/>'
            '<circle cx="190" cy="146" r="6" fill="#FFFFFF" stroke="#AEB6D4" stroke-width="2"/>'
            '<circle cx="208" cy="134" r="9" fill="#FFFFFF" stroke="#AEB6D4" stroke-width="2"/>',
    "dots": '<circle cx="196" cy="40" r="4" fill="#3A3430"/><circle cx="210" cy="40" r="4" fill="#3A3430"/>'
            '<circle cx="224" cy="40" r="4" fill="#3A3430"/>',
    "scribble": '<path d="M190 48 C 178 40, 188 24, 200 32 C 206 18, 226 24, 218 38 C 232 38, 228 56, 214 50 C 210 60, 194 58, 196 48 '
                'C 204 44, 212 46, 208 38" stroke="#5A5366" stroke-width="3" fill="none" stroke-linecap="round" stroke-linejoin="round"/>',
}

# Which signs each picture shows.
MOOD_SIGNS = {
    "calm": {},
    "happy": {s: ["sparkle"] for s in STUDENTS},
    "worried": {"daon": ["sweat"], "yeseul": ["sweat"], "chanran": ["sweat"], "tari": ["sweat_left"]},
    "surprised": {"daon": ["flush", "sweat"], "yeseul": ["flush"], "chanran": ["shock"], "tari": ["flush", "dots"]},
    "tired": {"daon": ["gloom", "sigh"], "yeseul": ["gloom"], "chanran": ["sigh"], "tari": ["scribble"]},
}

# How the head sits for a mood: (dx, dy, degrees); a positive angle leans the head to the viewer's right.
HEAD_LEAN = {"calm": (0, 0, 0), "happy": (0, -2, 5), "worried": (0, 3, -4), "surprised": (0, -4, 0),
             "tired": (0, 6, -6)}
SHY_LEAN = (2, 4, 8)
# How far the shoulders drop (tired) or rise (startled).
SHOULDERS = {"calm": 0, "happy": 0, "worried": 2, "surprised": -3, "tired": 5}


def lean(student, mood):
    if mood == "surprised" and student != "chanran":
        return SHY_LEAN
    return HEAD_LEAN[mood]


def bust(student, drop):
    """Shoulders, collar and tie in the student's uniform colour, as on her portrait."""
    main = room.STUDENT_COLOUR[STUDENTS[student]]
    y = 160 + drop
    return (f'<path d="M40 250 V240 C 40 {y + 16}, 70 {y}, 120 {y} C 170 {y}, 200 {y + 16}, 200 240 V250 Z" fill="{main}"/>'
            f'<path d="M96 {y} L 120 {y + 30} L 144 {y} Z" fill="#FFFFFF"/>'
            f'<path d="M114 {y + 26} L 126 {y + 26} L 130 {y + 54} L 120 {y + 64} L 110 {y + 54} Z" fill="#2F5D50"/>'
            f'<path d="M104 {y - 14} L 136 {y - 14} L 136 {y + 6} L 120 {y + 18} L 104 {y + 6} Z" fill="{SKIN}"/>'
            f'<path d="M104 {y - 14} L 136 {y - 14} L 136 {y - 4} C 126 {y + 2}, 114 {y + 2}, 104 {y - 4} Z" fill="{SKIN_SHADE}"/>')


# 찬란's spikes leave slivers of forehead showing between their points once the bust is this large; a
# cap of her hair colour over the top of the face closes them (it stays above her fringe).
TUFT = {"chanran": '<path d="M-34 -28 A 44 44 0 0 1 34 -28 Z" fill="#2E2A3A"/>'}


def head(student, mood, face):
    back, front = room.HAIR[STUDENTS[student]]
    dx, dy, angle = lean(student, mood)
    return (f'<g transform="translate({120 + dx} {100 + dy}) rotate({angle}) scale(1.45)">'
            f'{back}<circle cx="0" cy="0" r="44" fill="{SKIN}"/>{TUFT.get(student, "")}{front}{face}</g>')


def picture(student, mood):
    face = calm(student) if mood == "calm" else FACES[student][mood]
    signs = "".join(SIGNS[s] for s in MOOD_SIGNS[mood].get(student, []))
    backdrop = (f'<rect x="0" y="0" width="{SIZE}" height="{SIZE}" rx="36" fill="{BACKDROP[student]}"/>'
                '<circle cx="40" cy="44" r="10" fill="#FFFFFF" opacity="0.5"/>'
                '<circle cx="204" cy="58" r="6" fill="#FFFFFF" opacity="0.5"/>')
    return f"  {backdrop}\n  {bust(student, SHOULDERS[mood])}\n  {head(student, mood, face)}\n  {signs}\n"


def mood_label(student, mood):
    if mood == "surprised":
        return "surprised" if student == "chanran" else "shy"
    if mood == "tired":
        return "sulky" if student in ("chanran", "tari") else "tired"
    return mood


def main():
    for student in STUDENTS:
        for index, mood in enumerate(MOODS):
            path = os.path.join(HERE, f"{student}_{mood}.svg")
            comment = (f"{KOREAN[student]}, talk picture {index} ({mood_label(student, mood)}): a bust for the talk box, "
                       f"generated by compose.py.")
            with open(path, "w", encoding="utf-8") as out:
                out.write(room.svg(SIZE, SIZE, comment, picture(student, mood)))


if __name__ == "__main__":
    main()
