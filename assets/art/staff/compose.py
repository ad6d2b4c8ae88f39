#!/usr/bin/env python3
"""Writes every picture of 동료교사 윤하경 from one head, so she keeps one face wherever she appears.

- staff/colleague.svg: her portrait, a round avatar (the tutorial's chat box, the staff-room chat, the
  snack offer: game/core/screens/CastPortraits.h);
- hub/teacher_snack.svg: the hub's icon for her snack offer, the same avatar winking with a candy;
- tutorial/colleague_standing.svg: her standing figure at the staff desk of the tutorial's backdrop.

Change a part here and run `python3 assets/art/staff/compose.py` instead of editing the pictures.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)

INK = "#3A3430"
SKIN = "#FFE0C7"
HAIR = "#4A3328"
CARDIGAN = "#B59BD8"
LANYARD = "#3E8E6E"
CHEEK = "#F7A9B8"
MOUTH = "#C85A6E"


def line(d, width=3.5):
    return f'<path d="{d}" stroke="{INK}" stroke-width="{width}" fill="none" stroke-linecap="round"/>'


# Smiling closed eyes and a smile; the wink keeps the left one closed and opens the right one.
SMILE = line("M-21 2 Q -15 -3, -9 2 M9 2 Q 15 -3, 21 2") + (
    f'<path d="M-10 20 Q 0 31, 10 20" stroke="{MOUTH}" stroke-width="3.5" fill="none" stroke-linecap="round"/>')
WINK = line("M-21 2 Q -15 -3, -9 2") + (
    f'<circle cx="15" cy="0" r="5" fill="{INK}"/><path d="M-11 18 Q 0 34, 11 18 Z" fill="{MOUTH}"/>')


def head(x, y, scale, face):
    """The head in its own coordinates (the face is a circle of radius 44 at 0, 0): wavy shoulder-length
    hair, her reading glasses pushed up into it, the cheeks and the given face."""
    return (
        f'<g transform="translate({x} {y}) scale({scale})">'
        '<path d="M-52 -6 C -60 30, -56 44, -44 48 C -48 36, -44 30, -40 36 C -40 20, -42 8, -38 -4 Z '
        'M52 -6 C 60 30, 56 44, 44 48 C 48 36, 44 30, 40 36 C 40 20, 42 8, 38 -4 Z" fill="' + HAIR + '"/>'
        f'<circle cx="0" cy="0" r="44" fill="{SKIN}"/>'
        '<path d="M-48 2 C -54 -54, 54 -56, 48 2 C 40 -18, 20 -30, 4 -26 C -10 -20, -30 -22, -48 2 Z" '
        f'fill="{HAIR}"/>'
        f'<circle cx="-14" cy="-34" r="8" fill="none" stroke="{INK}" stroke-width="2.5"/>'
        f'<circle cx="8" cy="-36" r="8" fill="none" stroke="{INK}" stroke-width="2.5"/>'
        + line("M-6 -35 L 0 -36", 2.5)
        + f'<circle cx="-26" cy="16" r="7" fill="{CHEEK}" opacity="0.7"/>'
        f'<circle cx="26" cy="16" r="7" fill="{CHEEK}" opacity="0.7"/>'
        + face + '</g>')


# The avatar's shoulders: cardigan, blouse, neck and lanyard, cut by the disc's lower edge.
AVATAR_BUST = (
    f'<path d="M18 100 C26 90, 42 86, 60 86 C78 86, 94 90, 102 100 A58 58 0 0 1 18 100 Z" fill="{CARDIGAN}"/>'
    '<path d="M48 86 L60 116 L72 86 Z" fill="#FFFFFF"/>'
    f'<path d="M53 70 L67 70 L67 90 L60 96 L53 90 Z" fill="{SKIN}"/>'
    f'<path d="M51 88 L60 108 L69 88" stroke="{LANYARD}" stroke-width="2.6" fill="none" stroke-linecap="round"/>'
    f'<rect x="55" y="106" width="10" height="9" rx="2" fill="#FFFDF8" stroke="{LANYARD}" stroke-width="1.6"/>')

CANDY = (
    f'<path d="M78 104 C78 96, 86 92, 92 96 L96 104 Z" fill="{SKIN}"/>'
    '<path d="M80 84 L74 78 L74 92 Z" fill="#FF8FB1"/><path d="M104 84 L110 78 L110 92 Z" fill="#FF8FB1"/>'
    '<ellipse cx="92" cy="85" rx="13" ry="9" fill="#FF5C8A"/>'
    '<path d="M84 80 Q92 88 100 80" fill="none" stroke="#FFFFFF" stroke-width="2.4" stroke-linecap="round"/>')


def avatar(note, disc, extra="", face=SMILE):
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120">\n'
        f'  <!-- {note} Written by staff/compose.py. Every shape stays inside the disc. -->\n'
        f'  <circle cx="60" cy="60" r="58" fill="{disc}"/>\n'
        f'  {AVATAR_BUST}\n  {head(60, 50, 0.62, face)}\n' + (f'  {extra}\n' if extra else '') + '</svg>\n')


def standing():
    # One hand waves hello, the other holds the class register; her lower edge is the front of the desk
    # in the backdrop's colours (tutorial/staffroom.svg), so she stands behind it wherever she is placed.
    parts = [
        f'<path d="M186 178 C 204 160, 214 136, 218 112" stroke="{CARDIGAN}" stroke-width="26" fill="none" '
        'stroke-linecap="round"/>',
        f'<circle cx="220" cy="100" r="16" fill="{SKIN}"/>',
        f'<path d="M212 86 L 210 74 M222 84 L 224 72 M231 90 L 238 80" stroke="{SKIN}" stroke-width="7" '
        'stroke-linecap="round"/>',
        f'<path d="M44 262 C 44 190, 76 170, 130 170 C 184 170, 216 190, 216 262 Z" fill="{CARDIGAN}"/>',
        '<path d="M104 170 L 130 250 L 156 170 Z" fill="#FFFFFF"/>',
        f'<path d="M114 160 L 146 160 L 146 178 L 130 190 L 114 178 Z" fill="{SKIN}"/>',
        f'<path d="M110 174 L 130 214 L 150 174" stroke="{LANYARD}" stroke-width="5" fill="none" '
        'stroke-linecap="round"/>',
        head(130, 100, 1.3, SMILE),
        '<g transform="rotate(-8 86 200)"><rect x="54" y="176" width="64" height="56" rx="6" fill="#2F5D50"/>'
        '<rect x="60" y="182" width="52" height="44" rx="4" fill="#FFFDF8"/>'
        '<rect x="68" y="192" width="36" height="5" rx="2.5" fill="#E3D3B8"/>'
        '<rect x="68" y="204" width="28" height="5" rx="2.5" fill="#E3D3B8"/></g>',
        f'<circle cx="112" cy="214" r="13" fill="{SKIN}"/>',
        '<rect x="0" y="222" width="260" height="12" fill="#E9BE8C"/>',
        '<rect x="0" y="234" width="260" height="26" fill="#D9A470"/>',
    ]
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="260" height="260" viewBox="0 0 260 260">\n'
            '  <!-- 동료교사 윤하경 standing at the staff desk of the tutorial\'s staff room, waving hello with the '
            'class register in her other hand. Written by staff/compose.py. -->\n'
            + "".join(f"  {p}\n" for p in parts) + '</svg>\n')


PICTURES = {
    "staff/colleague.svg": avatar(
        "동료교사 윤하경, the colleague next door: early thirties, wavy dark-brown hair with her reading "
        "glasses pushed up into it, a lavender cardigan over a white blouse and the green staff lanyard. "
        "Her one portrait, on a pale lavender disc like the other colleagues' avatars.", "#EEE6F7"),
    "hub/teacher_snack.svg": avatar(
        "The hub's icon for 윤하경's snack offer: her portrait winking and holding up a wrapped candy, on "
        "a pale yellow disc that tells it apart from the head of student affairs' icon.", "#FFF1C4",
        CANDY, WINK),
    "tutorial/colleague_standing.svg": standing(),
}

if __name__ == "__main__":
    for name, svg in PICTURES.items():
        with open(os.path.join(ART, name), "w", encoding="utf-8") as out:
            out.write(svg)
