"""Reads the note notation described in README.md."""

import re
from dataclasses import dataclass
from fractions import Fraction

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
STRENGTHS = {"": 1, "!": 1.35, "?": 0.55}


@dataclass
class Note:
    beat: float
    beats: float
    pitches: list
    strength: float


def hertz_of(name, chord=()):
    if name == "x":
        return 440
    if name.isdigit():
        return hertz_of(chord[int(name) - 1])
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise ValueError(f"'{name}' is not a note")
    letter, accidental, octave = match.groups()
    return 440 * 2 ** ((SEMITONES[letter] + ACCIDENTALS[accidental] - 9) / 12 + int(octave) - 4)


def read_line(text, start=0, bar_length=None, chord=()):
    """The notes of one line. Given a bar length, every bar must add up to it."""
    notes = []
    beat = Fraction(start)
    beats = Fraction(1)
    for bar in text.split("|"):
        bar_start = beat
        for word in bar.split():
            names, mark, length = re.fullmatch(r"([^!?:]*)([!?]?):?(.*)", word).groups()
            beats = Fraction(length or beats)
            if names != "r":
                pitches = [hertz_of(name, chord) for name in names.split("+")]
                notes.append(Note(float(beat), float(beats), pitches, STRENGTHS[mark]))
            beat += beats
        if bar_length and beat - bar_start != bar_length:
            raise ValueError(f"the bar '{bar.strip()}' has {float(beat - bar_start)} beats, not {bar_length}")
    return notes


def read_form(score):
    """Yields (part name, note) for a whole piece, section by section."""
    bar_length = score["beats"]
    start = 0
    for section_name in score["form"]:
        lines = dict(score["sections"][section_name])
        chords = [score["chords"][name].split() for name in lines.pop("chords").split()]
        for part, text in lines.items():
            bars = text.split("|")
            if len(chords) % len(bars):
                raise ValueError(f"{part} has {len(bars)} bars in {section_name}, which has {len(chords)}")
            for index, chord in enumerate(chords):
                for note in read_line(bars[index % len(bars)], start + index * bar_length, bar_length, chord):
                    yield part, note
        start += len(chords) * bar_length
    if start * 60 != score["seconds"] * score["tempo"]:
        raise ValueError(f"the form lasts {start * 60 / score['tempo']} s, not {score['seconds']}")
