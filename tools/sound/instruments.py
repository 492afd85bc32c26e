"""The voices. An instrument turns (hertz, seconds held, random) into samples, and may ring on after the note."""

from functools import cache

import numpy as np

from signals import RATE, band, eased, times


def struck(hertz, ring, partials, attack):
    """Decaying sines, each (frequency ratio, level, how many times faster than the note it dies)."""
    return ringing(hertz, ring, tuple(partials), attack)


@cache  # A tune strikes the same few notes hundreds of times.
def ringing(hertz, ring, partials, attack):
    time = times(ring)
    samples = np.zeros_like(time)
    for ratio, level, haste in partials:
        if hertz * ratio < 10000:
            samples += level * np.sin(2 * np.pi * hertz * ratio * time) * np.exp(-6 * haste * time / ring)
    return eased(samples, attack, ring / 6)


def marimba(hertz, seconds, random):
    ring = 1.1 * (440 / hertz) ** 0.5
    return struck(hertz, ring, [(1, 1, 1), (4, 0.22, 3.5), (9.9, 0.04, 9)], 0.003)


def kalimba(hertz, seconds, random):
    ring = 2.2 * (440 / hertz) ** 0.4
    return struck(hertz, ring, [(1, 1, 1), (2, 0.12, 2), (3, 0.04, 3), (5.9, 0.12, 14)], 0.003)


def bell(hertz, seconds, random):
    partials = [(1, 0.8, 1), (1.002, 0.2, 1), (2, 0.2, 1.6), (3, 0.05, 2.5), (4.16, 0.06, 5)]
    return struck(hertz, 3 * (440 / hertz) ** 0.4, partials, 0.002)


def string(hertz, seconds, random):
    """Nylon, plucked a fifth of the way along and damped soon after the note ends."""
    partials = [(n, np.sin(n * np.pi / 5) / n**1.35, 0.6 + 0.4 * n) for n in range(1, 13)]
    return eased(struck(hertz, 3, partials, 0.004)[: round((seconds + 0.45) * RATE)], 0.001, 0.3)


def bass(hertz, seconds, random):
    note = struck(hertz, 4, [(1, 1, 1), (2, 0.45, 1.8), (3, 0.16, 3), (4, 0.06, 5)], 0.01)
    return eased(note[: round((seconds + 0.08) * RATE)], 0.001, 0.12)


def pad(hertz, seconds, random):
    time = times(seconds + 0.8)
    samples = np.zeros_like(time)
    for detune, weight in ((0.997, 0.25), (1, 0.5), (1.003, 0.25)):
        for n in range(1, 5):
            samples += weight * np.sin(2 * np.pi * (hertz * detune * n * time + random.random())) / n**2
    return eased(samples, 0.6, 1)


def flute(hertz, seconds, random):
    time = times(seconds + 0.08)
    vibrato = 1 + 0.004 * np.sin(2 * np.pi * 5 * time) * np.clip(time / 0.5, 0, 1)
    phase = 2 * np.pi * np.cumsum(hertz * vibrato) / RATE
    breath = band(random.standard_normal(len(time)), hertz, 3 * hertz)
    samples = np.sin(phase) + 0.14 * np.sin(2 * phase) + 0.06 * np.sin(3 * phase) + 0.06 * breath
    return eased(0.6 * samples * np.exp(-0.3 * time), 0.06, 0.14)


def shaker(hertz, seconds, random):
    time = times(0.14)
    return eased(band(random.standard_normal(len(time)), 3500, 7500) * np.exp(-32 * time), 0.018, 0.03)


def block(hertz, seconds, random):
    return struck(hertz, 0.09, [(1, 1, 1), (2.6, 0.3, 2), (4.3, 0.1, 3)], 0.001)


def steelpan(hertz, seconds, random):
    partials = [(1, 0.8, 1), (2, 0.5, 1.1), (2.008, 0.2, 1.1), (3, 0.2, 2), (4.02, 0.08, 3)]
    return struck(hertz, 1.4 * (440 / hertz) ** 0.3, partials, 0.012)


def piano(hertz, seconds, random):
    """An old upright: two strings to a note, not quite in tune."""
    partials = [(n * detune, 0.4 / n**1.5, 0.7 + 0.3 * n) for n in range(1, 8) for detune in (0.999, 1.001)]
    return eased(struck(hertz, 4, partials, 0.004)[: round((seconds + 0.25) * RATE)], 0.001, 0.2)


def accordion(hertz, seconds, random):
    time = times(seconds + 0.04)
    samples = np.zeros_like(time)
    for detune, weight in ((1, 0.3), (1.005, 0.14)):
        for n in range(1, 8):
            samples += weight * np.sin(2 * np.pi * (hertz * detune * n * time + random.random())) / n**1.3
    return eased(samples, 0.03, 0.07)


def chip(hertz, seconds, random):
    """A square wave with its corners rounded off."""
    note = struck(hertz, 2.5, [(n, 0.6 / n**1.3, 1) for n in (1, 3, 5, 7)], 0.004)
    return eased(note[: round(seconds * RATE)], 0.001, 0.05)


def drum(hertz, seconds, random):
    """A skin, whose pitch drops as it settles."""
    time = times(0.3)
    phase = 2 * np.pi * np.cumsum(hertz * (1 + 0.6 * np.exp(-45 * time))) / RATE
    return eased(np.sin(phase) * np.exp(-16 * time) + 0.25 * np.sin(2.3 * phase) * np.exp(-40 * time), 0.002, 0.05)


TUNED = (marimba, kalimba, bell, string, bass, pad, flute, steelpan, piano, accordion, chip)
INSTRUMENTS = {voice.__name__: voice for voice in (*TUNED, shaker, block, drum)}


def curve(points, time):
    """Joins evenly spaced points across the length of a sound."""
    return np.interp(time, np.linspace(0, time[-1], len(points)), points)


def glide(part, random):
    """A tone that slides through the frequencies in `glide`: drops, chirps, springs."""
    time = times(part["seconds"])
    hertz = np.exp(curve(np.log(part["glide"]), time))
    rate, depth = part.get("wobble", (0, 0))
    phase = 2 * np.pi * np.cumsum(hertz * (1 + depth * np.sin(2 * np.pi * rate * time))) / RATE
    return sum(level * np.sin(n * phase) for n, level in enumerate(part.get("harmonics", [1]), start=1))


def noise(part, random):
    """A hiss whose centre slides through the frequencies in `noise`: air, water, paper."""
    time = times(part["seconds"])
    centre = curve(np.log2(part["noise"]), time)
    samples = np.zeros_like(time)
    for octave in np.arange(6, 13.5, 0.5):
        hiss = band(random.standard_normal(len(time)), 2 ** (octave - 0.25), 2 ** (octave + 0.25))
        samples += 0.4 * hiss / hiss.std() * np.exp(-(((centre - octave) / 0.6) ** 2))
    return samples


def gesture(part, random):
    samples = glide(part, random) if "glide" in part else noise(part, random)
    shape = curve(part.get("shape", [1, 0.4, 0.12, 0]), times(part["seconds"]))
    edge = part.get("edge", 0.004)
    return eased(samples * shape, edge, edge)
