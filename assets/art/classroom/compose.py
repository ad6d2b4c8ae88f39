#!/usr/bin/env python3
"""Writes every picture of the class room from the shared parts below.

The seated figures are cut into layers that a screen stacks on one seat rectangle, so one geometry
serves every student, pose, outfit and classroom skin: change a part here and run this file again
(`python3 assets/art/classroom/compose.py`) instead of editing the generated pictures by hand.
See docs/art-classroom.md for the layers, the poses and how a screen composes them.
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))

SEAT_W, SEAT_H = 300, 340
INK = "#3A3430"
SKIN = "#FFE0C7"
SKIN_SHADE = "#F3CBB0"
CHEEK = "#F7A9B8"


def svg(width, height, comment, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n  <!-- {comment} -->\n{body}</svg>\n')


def write(relative, width, height, comment, body):
    path = os.path.join(HERE, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(svg(width, height, comment, body))


def seat(relative, comment, body):
    write(relative, SEAT_W, SEAT_H, comment, body)


# ---- the students' heads (head-local coordinates: the face is a circle of radius 44 at 0, 0) ----

STUDENTS = ["daon", "yeseul", "chanran", "tari"]

HAIR = {
    "daon": ('',
             '<path d="M-45 -8 C -46 -60, 46 -60, 45 -8 C 24 -28, -20 -30, -45 -8 Z" fill="#3B2F2A"/>'
             '<path d="M-46 -4 C -48 -50, 48 -54, 46 -4 C 30 -24, -10 -30, -46 -4 Z" fill="#3B2F2A"/>'
             '<path d="M-46 -4 C -50 14, -48 26, -42 32 C -40 18, -40 6, -36 -6 Z M46 -4 C 50 14, 48 26, 42 32 '
             'C 40 18, 40 6, 36 -6 Z" fill="#3B2F2A"/>'
             '<rect x="-30" y="-36" width="16" height="6" rx="3" fill="#FFFFFF" opacity="0.85"/>'),
    "yeseul": ('<path d="M-50 0 C -58 60, -40 70, -30 66 L 30 66 C 40 70, 58 60, 50 0 Z" fill="#5A3B2E"/>',
               '<path d="M-45 -8 C -46 -60, 46 -60, 45 -8 C 24 -28, -20 -30, -45 -8 Z" fill="#5A3B2E"/>'
               '<path d="M-47 2 C -50 -52, 50 -52, 47 2 C 36 -20, 12 -30, -4 -22 C -20 -30, -36 -16, -47 2 Z" '
               'fill="#5A3B2E"/>'
               '<path d="M28 -40 l16 -10 l2 16 Z M28 -40 l4 18 l12 -10 Z" fill="#E26E8C"/>'),
    "chanran": ('',
                # The cap under the spikes covers the crown of the head between them.
                '<path d="M-45 -8 C -46 -60, 46 -60, 45 -8 C 24 -28, -20 -30, -45 -8 Z" fill="#2E2A3A"/>'
                '<path d="M-46 -2 L -40 -36 L -26 -30 L -18 -52 L -4 -38 L 8 -56 L 18 -38 L 32 -50 L 36 -30 '
                'L 48 -30 L 46 -2 C 24 -22, -20 -24, -46 -2 Z" fill="#2E2A3A"/>'
                '<path d="M-38 -50 L -36 -44 L -30 -42 L -36 -40 L -38 -34 L -40 -40 L -46 -42 L -40 -44 Z" '
                'fill="#F6D365"/>'),
    "tari": ('<path d="M40 -20 C 70 -20, 74 20, 58 40 C 62 14, 52 -4, 36 -6 Z" fill="#8A4B2A"/>',
              '<path d="M-45 -8 C -46 -60, 46 -60, 45 -8 C 24 -28, -20 -30, -45 -8 Z" fill="#8A4B2A"/>'
              '<path d="M-47 0 C -50 -52, 50 -52, 47 0 C 30 -14, 0 -34, -47 0 Z" fill="#8A4B2A"/>'
              '<circle cx="42" cy="-18" r="7" fill="#9AC4FF"/>'),
}

# Where the head sits on the seat for each head position: upright, bent over the desk, leaning on a
# hand, and laid on the folded arms.
HEAD_POS = {
    "up": "translate(150 100)",
    "down": "translate(150 108) rotate(-4)",
    "tilt": "translate(156 104) rotate(12)",
    "desk": "translate(150 178) rotate(-14)",
}


def head_layer(student, pos):
    back, front = HAIR[student]
    ears = (f'<ellipse cx="-43" cy="8" rx="7" ry="9" fill="{SKIN_SHADE}"/>'
            f'<ellipse cx="43" cy="8" rx="7" ry="9" fill="{SKIN_SHADE}"/>')
    return (f'  <g transform="{HEAD_POS[pos]}">{back}{ears}<circle cx="0" cy="0" r="44" fill="{SKIN}"/>'
            f'{front}</g>\n')


def eyes_open(r=5, dx=0, dy=0):
    return (f'<circle cx="{-15 + dx}" cy="{4 + dy}" r="{r}" fill="{INK}"/><circle cx="{15 + dx}" cy="{4 + dy}" '
            f'r="{r}" fill="{INK}"/><circle cx="{-13.5 + dx}" cy="{2.5 + dy}" r="1.6" fill="#FFFFFF"/>'
            f'<circle cx="{16.5 + dx}" cy="{2.5 + dy}" r="1.6" fill="#FFFFFF"/>')


def line(d, width=3):
    return (f'<path d="{d}" stroke="{INK}" stroke-width="{width}" fill="none" stroke-linecap="round" '
            f'stroke-linejoin="round"/>')


CHEEKS = (f'<circle cx="-26" cy="18" r="7" fill="{CHEEK}" opacity="0.7"/>'
          f'<circle cx="26" cy="18" r="7" fill="{CHEEK}" opacity="0.7"/>')
CLOSED_EYES = line("M-21 4 Q -15 9, -9 4") + line("M9 4 Q 15 9, 21 4")
SMILE_EYES = line("M-21 6 Q -15 -2, -9 6", 3.5) + line("M9 6 Q 15 -2, 21 6", 3.5)
OPEN_SMILE = f'<path d="M-11 18 Q 0 34, 11 18 Z" fill="{INK}"/><path d="M-5 25 Q 0 30, 5 25 Z" fill="#E5737F"/>'

# Expressions, each drawn for one head position. The neutral face keeps each student's own mouth.
FACES = {
    "neutral_daon": ("up", eyes_open() + CHEEKS + line("M-9 22 Q 0 30, 9 22")),
    "neutral_yeseul": ("up", eyes_open() + CHEEKS + line("M-7 24 Q 0 28, 7 24")),
    "neutral_chanran": ("up", eyes_open() + CHEEKS + f'<path d="M-12 20 Q 0 34, 12 20 Z" fill="{INK}"/>'),
    "neutral_tari": ("up", eyes_open() + CHEEKS + line("M-8 24 L 9 22")),
    "smile": ("up", eyes_open() + CHEEKS + line("M-10 21 Q 0 32, 10 21")),
    "happy": ("up", SMILE_EYES + CHEEKS + OPEN_SMILE),
    "sad": ("up", eyes_open(4.5, 0, 2) + line("M-23 -5 L -10 -10", 2.6) + line("M10 -10 L 23 -5", 2.6)
            + f'<circle cx="-26" cy="18" r="6" fill="{CHEEK}" opacity="0.45"/>'
            + f'<circle cx="26" cy="18" r="6" fill="{CHEEK}" opacity="0.45"/>' + line("M-8 28 Q 0 21, 8 28")),
    "surprised": ("up", eyes_open(6) + line("M-22 -12 Q -15 -17, -8 -12", 2.6) + line("M8 -12 Q 15 -17, 22 -12", 2.6)
                  + CHEEKS + f'<ellipse cx="0" cy="25" rx="5" ry="6.5" fill="{INK}"/>'),
    "talk": ("up", eyes_open() + CHEEKS + f'<path d="M-9 20 Q 0 33, 9 20 Z" fill="{INK}"/>'),
    "sing": ("up", CLOSED_EYES + CHEEKS + f'<ellipse cx="0" cy="25" rx="7" ry="8.5" fill="{INK}"/>'
             + '<ellipse cx="0" cy="29" rx="4" ry="3" fill="#E5737F"/>'),
    "calm": ("up", CLOSED_EYES + CHEEKS + line("M-7 23 Q 0 28, 7 23")),
    "tired": ("up", line("M-21 4 H -9") + line("M9 4 H 21")
              + '<path d="M-22 9 Q -15 14, -8 9" stroke="#9AA3C8" stroke-width="2.4" fill="none" stroke-linecap="round"/>'
              + '<path d="M8 9 Q 15 14, 22 9" stroke="#9AA3C8" stroke-width="2.4" fill="none" stroke-linecap="round"/>'
              + line("M-9 26 Q -4.5 22, 0 26 Q 4.5 30, 9 26", 2.6)),
    "focus": ("down", line("M-20 8 Q -15 12, -10 8") + line("M10 8 Q 15 12, 20 8") + CHEEKS
              + line("M-5 25 Q 0 27, 5 25", 2.6)),
    "dreamy": ("tilt", eyes_open(5, 5, -3) + CHEEKS + line("M-4 25 L 5 24", 2.6)),
    "asleep": ("desk", CLOSED_EYES + CHEEKS + f'<ellipse cx="2" cy="25" rx="3.5" ry="3" fill="{INK}"/>'),
}


# ---- the clothes (one body and one set of arms per outfit) ----

# Outfits: the basic uniform in each student's own colour (outfit 0, as on the portraits), the four
# colour series of three seasons (outfits 1 to 12) and the sports clothes.
def outfit(style, main, shirt="#FFFFFF", neck=None, neck_kind="tie", sleeves="long", sleeve=None,
           cuff=None, scarf=None, trim=None, note=""):
    return dict(style=style, main=main, shirt=shirt, neck=neck, neck_kind=neck_kind, sleeves=sleeves,
                sleeve=sleeve or main, cuff=cuff, scarf=scarf, trim=trim, note=note)


STUDENT_COLOUR = {"daon": "#7FB7E6", "yeseul": "#F29CB5", "chanran": "#9BD3A8", "tari": "#F6D365"}

OUTFITS = {}
for _s, _c in STUDENT_COLOUR.items():
    OUTFITS[f"basic_{_s}"] = outfit("blazer", _c, neck="#2F5D50", note=f"outfit 0 for {_s}: the portrait uniform")
OUTFITS.update({
    "outfit01": outfit("blazer", "#3E5C8A", neck="#D9546A", neck_kind="ribbon", note="navy series, spring and autumn"),
    "outfit02": outfit("shirt", "#FFFFFF", neck="#3E5C8A", neck_kind="ribbon", sleeves="short",
                       note="navy series, summer: a short-sleeved blouse"),
    "outfit03": outfit("blazer", "#2F4770", neck="#D9546A", neck_kind="ribbon", scarf="#D9546A",
                       note="navy series, winter: blazer and a red scarf"),
    "outfit04": outfit("cardigan", "#E8C9A0", neck="#8A5A3B", note="beige series, spring and autumn: a cardigan"),
    "outfit05": outfit("shirt", "#FFF3D6", neck="#C98F5B", sleeves="short", note="beige series, summer: a cream shirt"),
    "outfit06": outfit("coat", "#C98F5B", shirt="#FFF7E8", cuff="#FFF7E8",
                       note="beige series, winter: a camel coat with a fleece collar"),
    "outfit07": outfit("hoodie", "#6FBF8E", cuff="#5AA77A", note="green series, spring and autumn: a hoodie"),
    "outfit08": outfit("tee", "#CFEFD8", sleeves="short", trim="#6FBF8E", note="green series, summer: a tee with a leaf"),
    "outfit09": outfit("sweater", "#3F7F5F", scarf="#FFF1B8", cuff="#356C50",
                       note="green series, winter: a knit and a cream scarf"),
    "outfit10": outfit("cardigan", "#B9A2DE", neck="#8A6BBE", neck_kind="ribbon",
                       note="lilac series, spring and autumn: a cardigan"),
    "outfit11": outfit("shirt", "#F7EEFF", neck="#8A6BBE", neck_kind="ribbon", sleeves="short",
                       note="lilac series, summer: a lilac blouse"),
    "outfit12": outfit("coat", "#7A5FA8", shirt="#FFFFFF", cuff="#FFFFFF",
                       note="lilac series, winter: a plum coat with a white collar"),
    "sports": outfit("track", "#2F5D50", trim="#FFFFFF", note="the sports clothes: a chalk-green track jacket"),
})


def darker(colour, factor=0.8):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#{:02X}{:02X}{:02X}".format(int(r * factor), int(g * factor), int(b * factor))


TORSO = "M96 306 L 98 204 C 98 174, 118 158, 150 158 C 182 158, 202 174, 202 204 L 204 306 Z"
NECK = f'<path d="M138 130 H162 V166 L150 174 L138 166 Z" fill="{SKIN_SHADE}"/>'


def neckwear(o, y=168):
    if not o["neck"]:
        return ""
    c = o["neck"]
    if o["neck_kind"] == "ribbon":
        return (f'<path d="M150 {y} L 132 {y - 8} L 134 {y + 10} Z M150 {y} L 168 {y - 8} L 166 {y + 10} Z" fill="{c}"/>'
                f'<circle cx="150" cy="{y}" r="5" fill="{darker(c)}"/>'
                f'<path d="M146 {y + 3} L 140 {y + 22} L 146 {y + 19} Z M154 {y + 3} L 160 {y + 22} L 154 {y + 19} Z" fill="{c}"/>')
    return (f'<path d="M145 {y - 2} H155 L 152 {y + 5} H148 Z" fill="{darker(c)}"/>'
            f'<path d="M148 {y + 5} H152 L 157 {y + 32} L 150 {y + 40} L 143 {y + 32} Z" fill="{c}"/>')


def scarf(c):
    if not c:
        return ""
    return (f'<path d="M124 156 C 132 172, 168 172, 176 156 L 178 170 C 168 186, 132 186, 122 170 Z" fill="{c}"/>'
            f'<path d="M154 176 H170 L 172 222 H156 Z" fill="{c}"/>'
            f'<path d="M156 222 V230 M161 222 V230 M166 222 V230 M171 222 V230" stroke="{c}" stroke-width="2.4"/>'
            f'<path d="M128 166 C 140 174, 160 174, 172 166" stroke="{darker(c)}" stroke-width="2" fill="none"/>')


def body_layer(o):
    m, s = o["main"], o["shirt"]
    d = darker(m)
    style = o["style"]
    parts = [NECK, f'<path d="{TORSO}" fill="{m}"/>']
    if style in ("blazer", "cardigan"):
        depth = 200 if style == "blazer" else 214
        parts.append(f'<path d="M130 160 L150 {depth} L170 160 Z" fill="{s}"/>')
        parts.append(f'<path d="M132 159 L144 178 L150 170 Z M168 159 L156 178 L150 170 Z" fill="#FFFFFF" '
                     f'stroke="#E3D3B8" stroke-width="1.5"/>')
        parts.append(neckwear(o))
        if style == "blazer":
            parts.append(f'<path d="M130 160 L150 {depth} M170 160 L150 {depth}" stroke="{d}" stroke-width="3" fill="none"/>')
            parts.append(f'<circle cx="156" cy="220" r="4" fill="{d}"/><circle cx="156" cy="240" r="4" fill="{d}"/>'
                         f'<path d="M112 214 H132" stroke="{d}" stroke-width="3" stroke-linecap="round"/>')
        else:
            parts.append(f'<path d="M150 {depth} V306" stroke="{d}" stroke-width="2.5"/>'
                         f'<circle cx="150" cy="226" r="3.5" fill="{d}"/><circle cx="150" cy="244" r="3.5" fill="{d}"/>')
    elif style == "shirt":
        parts.append(f'<path d="M150 170 V306" stroke="{darker(m, 0.9)}" stroke-width="2"/>')
        parts.append(f'<path d="M130 158 L146 180 L150 168 Z M170 158 L154 180 L150 168 Z" fill="{m}" '
                     f'stroke="{darker(m, 0.82)}" stroke-width="2" stroke-linejoin="round"/>')
        parts.append(f'<rect x="114" y="204" width="22" height="18" rx="3" fill="none" stroke="{darker(m, 0.85)}" stroke-width="2"/>')
        parts.append(neckwear(o, 172))
    elif style == "tee":
        parts.append(f'<path d="M134 159 Q150 176 166 159" stroke="{o["trim"]}" stroke-width="5" fill="none" stroke-linecap="round"/>')
        parts.append(f'<path d="M150 192 C 170 196, 174 214, 152 226 C 132 214, 134 198, 150 192 Z" fill="{o["trim"]}"/>'
                     f'<path d="M150 196 L 152 224" stroke="#FFFFFF" stroke-width="2"/>')
    elif style == "hoodie":
        parts.append(f'<path d="M110 170 C 112 144, 188 144, 190 170 L 178 176 C 170 162, 130 162, 122 176 Z" fill="{d}"/>')
        parts.append(f'<path d="M140 172 L 138 204 M160 172 L 162 204" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>'
                     f'<circle cx="138" cy="206" r="3" fill="#FFFFFF"/><circle cx="162" cy="206" r="3" fill="#FFFFFF"/>')
    elif style == "coat":
        parts.append(f'<path d="M150 166 V306" stroke="{d}" stroke-width="3"/>')
        parts.append(f'<path d="M114 170 C 122 146, 178 146, 186 170 C 172 182, 128 182, 114 170 Z" fill="{s}"/>'
                     f'<path d="M120 168 C 134 176, 166 176, 180 168" stroke="#E3D3B8" stroke-width="2" fill="none"/>')
        parts.append(f'<rect x="140" y="206" width="8" height="16" rx="3" fill="{s}"/>'
                     f'<rect x="152" y="206" width="8" height="16" rx="3" fill="{s}"/>'
                     f'<path d="M140 214 H160" stroke="{d}" stroke-width="2"/>')
    elif style == "sweater":
        parts.append(f'<path d="M132 160 L144 174 L150 166 L156 174 L168 160 Z" fill="#FFFFFF" stroke="#E3D3B8" stroke-width="1.5"/>')
        parts.append(f'<path d="M128 162 Q150 180 172 162" stroke="{d}" stroke-width="6" fill="none" stroke-linecap="round"/>')
        parts.append(f'<path d="M116 200 L 124 210 L 116 220 M184 200 L 176 210 L 184 220 M150 196 L 158 206 L 150 216 L 142 206 Z" '
                     f'stroke="#6FAF8A" stroke-width="3" fill="none" stroke-linejoin="round"/>')
    elif style == "track":
        parts.append(f'<path d="M134 158 L 150 172 L 166 158 L 166 166 L 150 180 L 134 166 Z" fill="{d}"/>')
        parts.append(f'<path d="M150 172 V306" stroke="{o["trim"]}" stroke-width="3"/>'
                     f'<rect x="146" y="196" width="8" height="12" rx="2" fill="{o["trim"]}"/>')
        parts.append(f'<path d="M108 178 L 102 306 M192 178 L 198 306" stroke="{o["trim"]}" stroke-width="5" fill="none"/>')
    parts.append(scarf(o["scarf"]))
    return "  " + "".join(parts) + "\n"


# ---- the arms: shoulder, elbow and wrist of the viewer's left and right arm in each arm pose ----

ARM_POSES = {
    "desk": [((110, 174), (84, 226), (122, 238)), ((190, 174), (216, 226), (178, 238))],
    "write": [((110, 174), (84, 226), (122, 238)), ((190, 174), (214, 226), (166, 234))],
    "raise": [((110, 174), (84, 226), (122, 238)), ((190, 174), (224, 124), (228, 62))],
    "cheer": [((110, 174), (74, 132), (64, 82)), ((190, 174), (226, 132), (236, 82))],
    "chin": [((110, 174), (84, 226), (122, 238)), ((190, 174), (206, 234), (188, 146))],
    "head": [((110, 174), (84, 226), (122, 238)), ((190, 174), (232, 150), (204, 84))],
    "fold": [((110, 174), (80, 226), (168, 230)), ((190, 174), (220, 226), (132, 236))],
    "hold": [((110, 174), (92, 226), (126, 200)), ((190, 174), (208, 226), (174, 200))],
    "gesture": [((110, 174), (84, 226), (122, 238)), ((190, 174), (230, 210), (226, 154))],
}


def toward(a, b, back):
    """The point `back` pixels before b on the segment from a to b."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dy) or 1
    return (b[0] - dx / length * back, b[1] - dy / length * back)


def between(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def stroke(points, colour, width):
    d = "M" + " L ".join(f"{x:.1f} {y:.1f}" for x, y in points)
    return (f'<path d="{d}" stroke="{colour}" stroke-width="{width}" fill="none" stroke-linecap="round" '
            f'stroke-linejoin="round"/>')


def arms_layer(o, pose):
    parts = []
    for shoulder, elbow, wrist in ARM_POSES[pose]:
        end = toward(elbow, wrist, 9)
        if o["sleeves"] == "short":
            parts.append(stroke([shoulder, elbow, end], SKIN, 17))
            parts.append(stroke([shoulder, between(shoulder, elbow, 0.55)], o["sleeve"], 25))
            parts.append(stroke([between(shoulder, elbow, 0.5), between(shoulder, elbow, 0.56)],
                                darker(o["sleeve"], 0.88), 25))
        else:
            parts.append(stroke([shoulder, elbow, end], o["sleeve"], 24))
            if o["cuff"]:
                parts.append(stroke([toward(elbow, end, 7), end], o["cuff"], 24))
            if o["style"] == "track":
                parts.append(stroke([shoulder, elbow, toward(elbow, end, 8)], o["trim"], 4))
    return "  " + "".join(parts) + "\n"


def hands_layer(pose):
    parts = []
    open_poses = {"raise": [False, True], "cheer": [True, True], "gesture": [False, True]}
    for index, (shoulder, elbow, wrist) in enumerate(ARM_POSES[pose]):
        x, y = wrist
        if open_poses.get(pose, [False, False])[index]:
            angle = math.degrees(math.atan2(wrist[1] - elbow[1], wrist[0] - elbow[0])) + 90
            fingers = "".join(stroke([(fx, -6), (fx * 1.15, -19 + abs(fx) * 0.5)], SKIN, 6) for fx in (-7, -2.5, 2.5, 7))
            thumb = stroke([(-9, 2), (-16, -6)], SKIN, 6) if index == 1 else stroke([(9, 2), (16, -6)], SKIN, 6)
            parts.append(f'<g transform="translate({x} {y}) rotate({angle:.0f})">{fingers}{thumb}'
                         f'<ellipse cx="0" cy="0" rx="11" ry="12" fill="{SKIN}"/></g>')
        else:
            parts.append(f'<circle cx="{x}" cy="{y}" r="11.5" fill="{SKIN}"/>'
                         f'<path d="M{x - 6} {y - 3} Q {x} {y - 7}, {x + 6} {y - 3}" stroke="{SKIN_SHADE}" '
                         f'stroke-width="2" fill="none" stroke-linecap="round"/>')
    return "  " + "".join(parts) + "\n"


# ---- what a student holds, and the small signs around a figure ----

PROPS = {
    "pencil": ('<path d="M96 232 L 202 232 L 208 250 L 90 250 Z" fill="#FFFFFF" stroke="#E3D3B8" stroke-width="2"/>'
               '<path d="M150 232 V250" stroke="#E3D3B8" stroke-width="2"/>'
               '<path d="M108 240 H140 M160 240 H194" stroke="#B8D4EC" stroke-width="2"/>'
               '<path d="M158 236 L 176 206" stroke="#F6D365" stroke-width="6" stroke-linecap="round"/>'
               '<path d="M176 206 L 179 201" stroke="#F29CB5" stroke-width="6" stroke-linecap="round"/>'
               f'<path d="M158 236 L 156 240" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>',
               "a notebook on the desk and a pencil in the hand (writing)"),
    "brush": ('<path d="M96 230 L 204 230 L 210 250 L 90 250 Z" fill="#FFFFFF" stroke="#E3D3B8" stroke-width="2"/>'
              '<circle cx="120" cy="240" r="7" fill="#9BD3A8" opacity="0.8"/><circle cx="136" cy="238" r="6" fill="#F29CB5" opacity="0.8"/>'
              '<path d="M180 242 C 190 236, 196 244, 204 238" stroke="#7FB7E6" stroke-width="4" fill="none" stroke-linecap="round"/>'
              '<path d="M160 236 L 184 196" stroke="#C98F5B" stroke-width="5" stroke-linecap="round"/>'
              '<path d="M160 236 L 155 244" stroke="#E26E8C" stroke-width="7" stroke-linecap="round"/>',
              "a sheet with paint dabs and a brush (art)"),
    "laptop": ('<path d="M100 180 H200 V228 H100 Z" fill="#C9D3D0" stroke="#9AA7A3" stroke-width="2"/>'
               '<circle cx="150" cy="204" r="8" fill="#FFFFFF" opacity="0.8"/>'
               '<rect x="172" y="188" width="16" height="10" rx="3" fill="#F6D365"/>'
               '<path d="M88 228 H212 L 218 244 H82 Z" fill="#AEB9B6"/>',
               "a laptop on the desk, its lid towards the room (coding)"),
    "book": ('<path d="M150 176 C 132 168, 110 170, 98 176 V222 C 110 216, 132 216, 150 224 Z" fill="#FFFFFF" stroke="#E3D3B8" stroke-width="2"/>'
             '<path d="M150 176 C 168 168, 190 170, 202 176 V222 C 190 216, 168 216, 150 224 Z" fill="#FDFBF5" stroke="#E3D3B8" stroke-width="2"/>'
             '<path d="M94 180 V228 C 112 222, 134 222, 150 230 C 166 222, 188 222, 206 228 V180" stroke="#E26E8C" stroke-width="4" fill="none"/>'
             '<path d="M108 186 H140 M108 196 H140 M160 186 H192 M160 196 H192" stroke="#D7CDBD" stroke-width="2"/>',
             "an open book held up (reading)"),
    "songbook": ('<rect x="100" y="174" width="100" height="50" rx="5" fill="#2F5D50"/>'
                 '<rect x="106" y="178" width="88" height="42" rx="3" fill="#FFFFFF"/>'
                 '<path d="M110 188 H190 M110 196 H190 M110 204 H190" stroke="#B8D4EC" stroke-width="1.5"/>'
                 f'<circle cx="124" cy="196" r="3.5" fill="{INK}"/><circle cx="146" cy="190" r="3.5" fill="{INK}"/>'
                 f'<circle cx="170" cy="200" r="3.5" fill="{INK}"/><path d="M150 178 V222" stroke="#2F5D50" stroke-width="2"/>',
                 "a song folder held open (choir)"),
    "leaf": ('<path d="M150 226 C 112 214, 108 180, 132 164 C 150 172, 170 190, 150 226 Z" fill="#7FBF9A"/>'
             '<path d="M150 226 C 150 204, 140 182, 132 166" stroke="#5FA883" stroke-width="3" fill="none"/>'
             '<circle cx="164" cy="188" r="9" fill="#D9546A"/><path d="M164 179 V197" stroke="#3A3430" stroke-width="1.5"/>'
             f'<circle cx="161" cy="186" r="1.8" fill="{INK}"/><circle cx="167" cy="191" r="1.8" fill="{INK}"/>'
             f'<circle cx="164" cy="178" r="3.5" fill="{INK}"/>',
             "a big leaf with a ladybird on it (nature study)"),
    "ball": ('<circle cx="150" cy="198" r="28" fill="#FFFFFF" stroke="#E3D3B8" stroke-width="2"/>'
             '<path d="M124 190 C 140 196, 160 196, 176 188 M150 170 C 140 186, 140 210, 152 226" stroke="#F6D365" stroke-width="5" fill="none"/>'
             '<path d="M130 214 C 144 206, 164 208, 174 216" stroke="#7FB7E6" stroke-width="5" fill="none"/>',
             "a soft ball (new sports)"),
    "ukulele": ('<path d="M96 168 L 158 202" stroke="#8A5A3B" stroke-width="9" stroke-linecap="round"/>'
                '<rect x="84" y="158" width="18" height="14" rx="3" fill="#6B4430" transform="rotate(29 93 165)"/>'
                '<path d="M152 196 C 160 176, 196 178, 200 200 C 214 206, 208 236, 186 232 C 170 244, 142 226, 152 196 Z" fill="#E8A86A"/>'
                '<circle cx="178" cy="208" r="7" fill="#6B4430"/>'
                '<path d="M100 172 L 190 220" stroke="#FFF7E8" stroke-width="1.2" opacity="0.9"/>',
                "a ukulele across the desk (band)"),
}

FX = {
    "sparkle": ('<path d="M60 64 L 64 76 L 76 80 L 64 84 L 60 96 L 56 84 L 44 80 L 56 76 Z" fill="#F6D365"/>'
                '<path d="M244 40 L 247 50 L 257 53 L 247 56 L 244 66 L 241 56 L 231 53 L 241 50 Z" fill="#F6D365"/>'
                '<circle cx="232" cy="110" r="5" fill="#F29CB5"/><circle cx="76" cy="126" r="4" fill="#9BD3A8"/>',
                "stars around a happy student"),
    "sweat": ('<path d="M212 64 C 204 78, 204 88, 212 90 C 220 88, 220 78, 212 64 Z" fill="#9AC4FF" stroke="#6E9ED8" stroke-width="2"/>'
              '<path d="M94 52 L 86 40 M104 46 L 102 32 M84 62 L 72 56" stroke="#6E9ED8" stroke-width="3" stroke-linecap="round"/>',
              "a drop of sweat and shock lines"),
    "zzz": ('<path d="M206 118 H222 L 206 134 H222" stroke="#7FB7E6" stroke-width="4" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="M230 92 H242 L 230 104 H242" stroke="#7FB7E6" stroke-width="3.5" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="M248 70 H256 L 248 78 H256" stroke="#7FB7E6" stroke-width="3" fill="none" stroke-linecap="round" stroke-linejoin="round"/>',
            "sleep letters drawn as strokes"),
    "notes": ('<path d="M224 84 V52 L 244 46 V76" stroke="#8A6BBE" stroke-width="4" fill="none" stroke-linejoin="round"/>'
              '<ellipse cx="219" cy="85" rx="7" ry="5.5" fill="#8A6BBE"/><ellipse cx="239" cy="77" rx="7" ry="5.5" fill="#8A6BBE"/>'
              '<path d="M72 70 V44" stroke="#E26E8C" stroke-width="4"/><ellipse cx="67" cy="71" rx="7" ry="5.5" fill="#E26E8C"/>'
              '<path d="M72 44 C 80 48, 84 52, 82 60" stroke="#E26E8C" stroke-width="4" fill="none" stroke-linecap="round"/>',
              "music notes"),
    "exclaim": ('<circle cx="262" cy="52" r="22" fill="#FFFFFF" stroke="#F6D365" stroke-width="4"/>'
                '<path d="M262 38 V56" stroke="#E26E8C" stroke-width="7" stroke-linecap="round"/>'
                '<circle cx="262" cy="67" r="4" fill="#E26E8C"/>',
                "a bright sign beside the raised hand"),
    "gloom": ('<path d="M112 34 C 106 18, 128 8, 138 18 C 144 4, 172 6, 172 22 C 190 20, 194 44, 176 46 H120 C 104 46, 102 36, 112 34 Z" fill="#8C8496"/>'
              '<path d="M128 52 L 124 62 M150 52 L 146 62 M172 52 L 168 62" stroke="#9AC4FF" stroke-width="3" stroke-linecap="round"/>',
              "a small rain cloud over a stressed student"),
}


# ---- the poses: which layer of each kind makes a pose ----

# name: (head position, face, arms, prop, fx); the hands always follow the arms. "neutral" takes the
# student's own neutral face.
POSES = {
    "listen": ("up", "neutral", "desk", None, None),
    "write": ("down", "focus", "write", "pencil", None),
    "raise": ("up", "smile", "raise", None, "exclaim"),
    "happy": ("up", "happy", "cheer", None, "sparkle"),
    "sad": ("up", "sad", "head", None, "sweat"),
    "warned": ("up", "surprised", "desk", None, "sweat"),
    "distracted": ("tilt", "dreamy", "chin", None, None),
    "tired": ("up", "tired", "desk", None, "gloom"),
    "asleep": ("desk", "asleep", "fold", None, "zzz"),
    "meditate": ("up", "calm", "hold", None, None),
    "stretch": ("up", "calm", "cheer", None, None),
    "recreation": ("up", "happy", "hold", None, "sparkle"),
    "nature": ("up", "smile", "hold", "leaf", None),
    "sports": ("up", "happy", "hold", "ball", None),
    "art": ("down", "focus", "write", "brush", None),
    "debate": ("up", "talk", "gesture", None, None),
    "band": ("up", "smile", "hold", "ukulele", "notes"),
    "coding": ("down", "focus", "desk", "laptop", None),
    "reading": ("down", "focus", "hold", "book", None),
    "choir": ("up", "sing", "hold", "songbook", "notes"),
}


def pose_layers(student, pose, clothes, skin="default"):
    """The files, back to front, that draw `student` in `pose` wearing `clothes` at a desk of `skin`."""
    head, face, arms, prop, fx = POSES[pose]
    if face == "neutral":
        face = f"neutral_{student}"
    layers = [f"room/desk_back_{skin}.svg", f"clothes/{clothes}/body.svg", f"figure/head_{student}_{head}.svg",
              f"figure/face_{face}.svg", f"room/desk_front_{skin}.svg", f"clothes/{clothes}/arms_{arms}.svg"]
    if prop:
        layers.append(f"figure/prop_{prop}.svg")
    layers.append(f"figure/hands_{arms}.svg")
    if fx:
        layers.append(f"figure/fx_{fx}.svg")
    return layers


# ---- the room: background, desks and chairs per classroom skin ----

# skin: wall, wall band, floor, floor line, desk, desk top, chair, curtain
SKINS = {
    "default": ("#FFF7E8", "#F1E2C8", "#EBD3AE", "#DDBF93", "#D9A873", "#EBC393", "#C98F5B", "#E3F2EA"),
    "pink": ("#FDEBF1", "#F6CADA", "#F3DCCF", "#E9C6B5", "#EE9DB6", "#F7C0D0", "#D97F9B", "#FBE1E9"),
    "sky": ("#EAF3FC", "#C9E0F5", "#DDE6EC", "#C8D4DD", "#8DBCE6", "#B6D6F2", "#6E9ED8", "#DCEBF8"),
    "green": ("#ECF6EE", "#C8E5CF", "#E3E6CF", "#CFD3B4", "#8CCB9D", "#B5E0BF", "#5FA883", "#E0F2E4"),
    "red": ("#FCEBE6", "#F3BFB3", "#EFD9C6", "#E2C2A8", "#E2877A", "#F1B1A5", "#C9605A", "#FBDDD6"),
    "brown": ("#F5EADC", "#DCC3A4", "#C9A57E", "#B58E67", "#A8764E", "#C39366", "#7E5638", "#EFE0CB"),
}
SKIN_NAMES = {"default": "기본", "pink": "분홍색 스킨", "sky": "하늘색 스킨", "green": "초록색 스킨",
              "red": "붉은색 스킨", "brown": "갈색 스킨"}


def chair_back(colour):
    return (f'<rect x="92" y="178" width="116" height="70" rx="14" fill="{colour}"/>'
            f'<rect x="100" y="186" width="100" height="12" rx="6" fill="#FFFFFF" opacity="0.25"/>'
            f'<rect x="104" y="246" width="8" height="30" fill="#9AA7A3"/><rect x="188" y="246" width="8" height="30" fill="#9AA7A3"/>')


# The name plate on the desk's front panel (x, y, w, h on the seat canvas); the class room writes the
# student's name on it (SeatFigure's kNamePlate must match).
PLATE = (104, 273, 92, 26)


def desk_front(desk, top):
    return (f'<path d="M28 224 L272 224 L286 250 L14 250 Z" fill="{top}"/>'
            f'<rect x="12" y="250" width="276" height="10" rx="3" fill="{desk}"/>'
            f'<rect x="32" y="260" width="236" height="58" rx="6" fill="{darker(top, 0.96)}"/>'
            f'<rect x="{PLATE[0]}" y="{PLATE[1]}" width="{PLATE[2]}" height="{PLATE[3]}" rx="5" fill="#FFFFFF" opacity="0.85"/>'
            f'<rect x="34" y="260" width="9" height="78" fill="#9AA7A3"/><rect x="257" y="260" width="9" height="78" fill="#9AA7A3"/>'
            f'<rect x="30" y="334" width="240" height="5" rx="2" fill="#000000" opacity="0.08"/>')


# The window's glass by weather: a clear day's sky with white clouds, or a rainy one's grey sky, dark
# clouds and falling rain. The frame and the curtains are the same in both.
def window_glass(weather):
    if weather == "clear":
        return ('<rect x="38" y="106" width="140" height="230" rx="6" fill="#CFE8F7"/>'
                '<ellipse cx="82" cy="166" rx="30" ry="12" fill="#FFFFFF" opacity="0.9"/>'
                '<ellipse cx="134" cy="226" rx="24" ry="9" fill="#FFFFFF" opacity="0.8"/>')
    drops = "".join(f'<path d="M{x} {y} l -7 16" stroke="#EEF4F8" stroke-width="2.5" stroke-linecap="round" opacity="0.85"/>'
                    for i, y in enumerate(range(150, 330, 26)) for x in ((58 + 19 * i) % 120 + 48, (104 + 23 * i) % 120 + 48))
    return ('<rect x="38" y="106" width="140" height="230" rx="6" fill="#9FB0BE"/>'
            '<ellipse cx="74" cy="128" rx="44" ry="18" fill="#7E8E9C"/><ellipse cx="140" cy="122" rx="40" ry="16" fill="#889AA8"/>'
            '<ellipse cx="110" cy="140" rx="36" ry="13" fill="#76879A"/>' + drops +
            '<path d="M44 326 H172" stroke="#C7D3DC" stroke-width="4" stroke-linecap="round" opacity="0.8"/>')


def background(skin, weather="clear"):
    wall, band, floor, floor_line, desk, top, chair, curtain = SKINS[skin]
    planks = "".join(f'<rect x="0" y="{y}" width="720" height="4" fill="{floor_line}"/>' for y in range(620, 1280, 74))
    seams = "".join(f'<rect x="{x}" y="{y}" width="4" height="70" fill="{floor_line}"/>'
                    for i, y in enumerate(range(624, 1280, 74)) for x in ((140 + 230 * i) % 720, (480 + 230 * i) % 720))
    cubbies = "".join(f'<rect x="{x}" y="448" width="70" height="56" rx="6" fill="{darker(band, 0.92)}"/>'
                      f'<rect x="{x + 6}" y="454" width="58" height="12" rx="4" fill="#FFFFFF" opacity="0.35"/>'
                      for x in range(28, 700, 78))
    papers = ('<rect x="238" y="140" width="70" height="86" rx="4" fill="#FFFFFF" transform="rotate(-4 273 183)"/>'
              '<rect x="326" y="132" width="74" height="60" rx="4" fill="#FFF1B8"/>'
              '<rect x="416" y="146" width="66" height="80" rx="4" fill="#DCEBF8" transform="rotate(5 449 186)"/>'
              '<rect x="330" y="208" width="66" height="60" rx="4" fill="#FBE1E9"/>'
              '<circle cx="273" cy="146" r="5" fill="#E26E8C"/><circle cx="363" cy="136" r="5" fill="#7FB7E6"/>'
              '<circle cx="449" cy="152" r="5" fill="#9BD3A8"/><circle cx="363" cy="212" r="5" fill="#F6D365"/>'
              '<path d="M252 170 H292 M252 184 H286 M252 198 H292" stroke="#D7CDBD" stroke-width="3" transform="rotate(-4 273 183)"/>'
              '<path d="M338 150 H388 M338 164 H378" stroke="#E6D0AC" stroke-width="3"/>')
    window = ('<rect x="28" y="96" width="160" height="250" rx="10" fill="#FFFFFF"/>'
              + window_glass(weather) +
              '<rect x="104" y="106" width="8" height="230" fill="#FFFFFF"/><rect x="38" y="216" width="140" height="8" fill="#FFFFFF"/>'
              f'<path d="M20 84 H70 C 62 160, 66 260, 58 356 H20 Z" fill="{curtain}" stroke="{darker(curtain, 0.9)}" stroke-width="3"/>'
              f'<path d="M196 84 H146 C 154 160, 150 260, 158 356 H196 Z" fill="{curtain}" stroke="{darker(curtain, 0.9)}" stroke-width="3"/>'
              f'<rect x="14" y="78" width="188" height="10" rx="5" fill="{chair}"/>')
    clock = (f'<circle cx="610" cy="150" r="46" fill="#FFFFFF" stroke="{chair}" stroke-width="8"/>'
             f'<path d="M610 150 V118 M610 150 L 632 162" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
             f'<circle cx="610" cy="150" r="5" fill="{INK}"/>'
             '<path d="M610 110 V116 M610 184 V190 M570 150 H576 M644 150 H650" stroke="#C9BCA6" stroke-width="4" stroke-linecap="round"/>')
    plant = ('<g transform="translate(590 300)"><ellipse cx="12" cy="40" rx="14" ry="34" fill="#7FBF9A" transform="rotate(-25 12 60)"/>'
             '<ellipse cx="30" cy="34" rx="14" ry="38" fill="#5FA883"/><ellipse cx="48" cy="42" rx="13" ry="32" fill="#7FBF9A" transform="rotate(25 48 60)"/>'
             '<path d="M4 76 H56 L50 112 H10 Z" fill="#E28C6E"/></g>')
    board = (f'<rect x="222" y="112" width="276" height="176" rx="12" fill="{darker(band, 0.85)}"/>'
             '<rect x="232" y="122" width="256" height="156" rx="8" fill="#E9C99B"/>' + papers)
    return (f'  <rect x="0" y="0" width="720" height="1280" fill="{wall}"/>\n'
            f'  <rect x="0" y="0" width="720" height="40" fill="{band}"/><rect x="0" y="40" width="720" height="5" fill="{darker(band, 0.92)}"/>\n'
            f'  {window}\n  {board}\n  {clock}\n'
            f'  <rect x="0" y="420" width="720" height="200" fill="{band}"/><rect x="0" y="416" width="720" height="8" fill="{darker(band, 0.9)}"/>\n'
            f'  {cubbies}\n  {plant}\n'
            f'  <rect x="0" y="610" width="720" height="670" fill="{floor}"/><rect x="0" y="606" width="720" height="8" fill="{darker(band, 0.85)}"/>\n'
            f'  {planks}\n  {seams}\n')


# ---- the small pictures: stress chick, teacher lights ----

def chick(dark):
    body, wing, beak = ("#8C8496", "#77708A", "#B9A88C") if dark else ("#F6D365", "#EDBE3F", "#F29B5A")
    eyes = (line("M22 30 L 28 32", 2.4) + line("M36 32 L 42 30", 2.4)) if dark else \
        f'<circle cx="26" cy="30" r="3" fill="{INK}"/><circle cx="40" cy="30" r="3" fill="{INK}"/>'
    extra = ('<path d="M20 12 C 16 4, 28 0, 32 6 C 36 -2, 52 2, 50 10 C 58 10, 58 20, 50 20 H22 C 14 20, 14 12, 20 12 Z" fill="#6E6878"/>'
             '<path d="M28 24 L 26 28 M40 24 L 38 28" stroke="#9AC4FF" stroke-width="2" stroke-linecap="round"/>') if dark else \
        '<path d="M32 14 C 30 6, 36 4, 36 10 C 40 4, 44 8, 38 14 Z" fill="#EDBE3F"/>'
    return (f'  <ellipse cx="36" cy="66" rx="16" ry="3" fill="#000000" opacity="0.1"/>'
            f'<ellipse cx="34" cy="46" rx="24" ry="20" fill="{body}"/><circle cx="32" cy="32" r="16" fill="{body}"/>'
            f'<path d="M40 46 C 54 40, 58 52, 46 58 Z" fill="{wing}"/>'
            f'<path d="M30 36 L 22 39 L 30 42 Z" fill="{beak}"/>{eyes}'
            f'<path d="M28 64 V70 M40 64 V70" stroke="{beak}" stroke-width="3" stroke-linecap="round"/>{extra}\n')


def main():
    for student in STUDENTS:
        for pos in HEAD_POS:
            seat(f"figure/head_{student}_{pos}.svg", f"{student}'s head (hair and face skin), position {pos}.",
                 head_layer(student, pos))
    for name, (pos, body) in FACES.items():
        seat(f"figure/face_{name}.svg", f"Face {name}, drawn for the head position {pos}; shared by every student.",
             f'  <g transform="{HEAD_POS[pos]}">{body}</g>\n')
    for pose in ARM_POSES:
        seat(f"figure/hands_{pose}.svg", f"The two hands at the ends of the arm pose {pose}; shared by every outfit.",
             hands_layer(pose))
    for name, (body, note) in PROPS.items():
        seat(f"figure/prop_{name}.svg", f"Prop: {note}. Sits between the arms and the hands.", f"  {body}\n")
    for name, (body, note) in FX.items():
        seat(f"figure/fx_{name}.svg", f"Sign: {note}. The top layer of a seat.", f"  {body}\n")
    for key, o in OUTFITS.items():
        seat(f"clothes/{key}/body.svg", f"Body of {o['note']}: neck and torso, behind the desk front.", body_layer(o))
        for pose in ARM_POSES:
            seat(f"clothes/{key}/arms_{pose}.svg", f"Sleeves of {o['note']} in the arm pose {pose}, over the desk front.",
                 arms_layer(o, pose))
    for skin, colours in SKINS.items():
        desk, top, chair = colours[4], colours[5], colours[6]
        label = SKIN_NAMES[skin]
        seat(f"room/desk_back_{skin}.svg", f"Chair back behind a seated student, skin {skin} ({label}).",
             "  " + chair_back(chair) + "\n")
        seat(f"room/desk_front_{skin}.svg", f"Desk top and front panel before a seated student, skin {skin} ({label}).",
             "  " + desk_front(desk, top) + "\n")
        seat(f"room/desk_away_{skin}.svg",
             f"An empty desk with its chair pushed in, for an absent student or the end of the day, skin {skin} ({label}).",
             "  " + chair_back(chair).replace('y="178"', 'y="196"').replace('y="186"', 'y="204"') + desk_front(desk, top)
             + '<rect x="64" y="230" width="56" height="14" rx="4" fill="#7FB7E6" transform="rotate(-6 92 237)"/>\n')
        write(f"room/background_{skin}.svg", 720, 1280,
              f"The class room seen from the teacher's place, skin {skin} ({label}): the back wall with a window, "
              f"the notice board, the clock and the cubbies, and the wooden floor where the four desks stand.",
              background(skin))
        write(f"room/background_{skin}_rain.svg", 720, 1280,
              f"The class room of skin {skin} ({label}) on a rainy day: the same room with rain at the window.",
              background(skin, "rain"))
    write("marker/chick.svg", 72, 72, "Stress marker above a student: a cheerful chick.", chick(False))
    write("marker/chick_dark.svg", 72, 72, "Stress marker of a chronically stressed student: a grey chick under a rain cloud.",
          chick(True))
    write("signal/light.svg", 64, 64,
          "One teacher signal light, white so the screen can tint it (failure, success, neutral).",
          '  <circle cx="32" cy="32" r="27" fill="#FFFFFF"/><circle cx="32" cy="32" r="27" fill="none" stroke="#E6E6E6" stroke-width="4"/>'
          '<circle cx="32" cy="34" r="18" fill="#F4F4F4"/><ellipse cx="24" cy="22" rx="8" ry="5" fill="#FFFFFF" transform="rotate(-30 24 22)"/>\n')
    write("signal/frame.svg", 240, 88, "The holder of the three teacher signal lights; each slot centre is at x 48, 120, 192, y 44.",
          '  <rect x="4" y="8" width="232" height="76" rx="38" fill="#000000" opacity="0.1"/>'
          '<rect x="4" y="4" width="232" height="76" rx="38" fill="#2F5D50"/>'
          '<circle cx="48" cy="44" r="32" fill="#244A40"/><circle cx="120" cy="44" r="32" fill="#244A40"/>'
          '<circle cx="192" cy="44" r="32" fill="#244A40"/>\n')


if __name__ == "__main__":
    main()
