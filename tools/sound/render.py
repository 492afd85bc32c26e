#!/usr/bin/python3
"""Renders resources/sound/sources/*.yaml to Ogg Vorbis, then decodes each file and measures what came out."""

import argparse
import subprocess
import sys
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def arguments():
    parser = argparse.ArgumentParser(prog="tools/sound/render.py", description=__doc__)
    parser.add_argument("prefix", nargs="?", default="", help="only clips whose names start like this")
    parser.add_argument("--measure", action="store_true", help="measure the files without rendering them again")
    return parser.parse_args()


# The packages that the imports below need are installed once the arguments are good: --help installs nothing.
if __name__ == "__main__":
    ARGUMENTS = arguments()
    if subprocess.run(["bash", "-c", "source tools/setup.sh && install_packages authoring"], cwd=ROOT).returncode:
        sys.exit(1)

import numpy as np
import yaml

import signals
from instruments import INSTRUMENTS, gesture
from notation import read_form, read_line
from signals import RATE, amplitude, decibels

SOUND = ROOT / "resources" / "sound"
MUSIC_SECONDS = 48  # The position carries over from one tune to the next, so all are equally long.
MUSIC_LOUDNESS = -21
EFFECT_LOUDNESS = -17


def is_stereo(name):
    return name.startswith(("music/", "score/"))


def played(part, note, clip, random):
    """Yields (start in seconds, samples) for each pitch of a note, a little unevenly, as a hand would play it."""
    beat_seconds = 60 / clip.get("tempo", 60)
    swing = clip.get("swing", 0) if note.beat % 1 == 0.5 else 0
    start = part.get("at", 0) + (note.beat + swing) * beat_seconds
    for index, hertz in enumerate(note.pitches):
        voice = INSTRUMENTS[part["instrument"]](hertz * 2 ** part.get("octave", 0), note.beats * beat_seconds, random)
        yield start + index * part.get("strum", 0), voice * note.strength * random.uniform(0.88, 1)


def sounds_of(clip, random):
    """Yields (part, start in seconds, samples) for everything in a clip."""
    if "form" in clip:
        notes = [(clip["parts"][name], note) for name, note in read_form(clip)]
    else:
        notes = [(part, note) for part in clip["parts"] if "notes" in part for note in read_line(part["notes"])]
        for part in clip["parts"]:
            if "notes" not in part:
                for start in np.atleast_1d(part.get("at", 0)):
                    yield part, start, gesture(part, random)
    for part, note in notes:
        for start, samples in played(part, note, clip, random):
            yield part, start, samples


def mixed(sounds, stereo, seconds):
    end = max(round(start * RATE) + len(samples) for _, start, samples in sounds)
    channels = np.zeros((2 if stereo else 1, max(end, round(seconds * RATE))))
    for part, start, samples in sounds:
        angle = (part.get("pan", 0) + 1) * np.pi / 4
        gains = np.array([np.cos(angle), np.sin(angle)] if stereo else [1]) * amplitude(part.get("gain", 0))
        first = round(start * RATE)
        channels[:, first : first + len(samples)] += np.outer(gains, samples)
    return channels


def rendered(name, clip):
    random = np.random.default_rng(zlib.crc32(name.encode()))
    music = is_stereo(name)
    channels = mixed(list(sounds_of(clip, random)), music, clip["seconds"])
    channels = signals.reverberated(channels, clip.get("reverb", 0.12), 2.4 if music else 0.6, random)
    length = round(clip["seconds"] * RATE)
    if clip["loop"]:
        channels = signals.wrapped(channels, length)
    else:
        channels = signals.eased(channels[:, :length], 0.001, clip["seconds"] / 4)
    return channels * amplitude(clip["loudness"] - signals.loudness(channels, clip["loop"]))


def encode(channels, path):
    path.parent.mkdir(exist_ok=True)
    pcm = np.round(np.clip(channels.T, -1, 1) * 32767).astype("<i2").tobytes()
    quality = 3 if len(channels) == 2 else 5
    layout = ["--raw", f"--raw-chan={len(channels)}", f"--raw-rate={RATE}"]
    subprocess.run(["oggenc", "-Q", *layout, "--serial=1", f"-q{quality}", "-o", path, "-"], input=pcm, check=True)


def decode(path, channel_count):
    pcm = subprocess.run(["oggdec", "-Q", "--raw", "-o", "-", path], capture_output=True, check=True).stdout
    return np.frombuffer(pcm, "<i2").reshape(-1, channel_count).T / 32768


def faults_of(name, clip, channels):
    """Prints the measurements of a decoded clip and yields whatever is wrong with them."""
    peak = decibels(np.abs(channels).max())
    loudness = signals.loudness(channels, clip["loop"])
    # A click is a step from the last sample to the first (or from and to silence) unlike the steps around it.
    if clip["loop"]:
        seam = np.abs(channels[:, 0] - channels[:, -1]).max()
        usual = max(np.abs(np.diff(edge)).max() for edge in (channels[:, :200], channels[:, -200:]))
    else:
        seam, usual = np.abs(channels[:, [0, -1]]).max(), 0.01
    seconds = channels.shape[1] / RATE
    print(f"{name:32}{seconds:7.3f} s{loudness:7.1f} LUFS   peak{peak:6.1f} dB   seam {seam:.4f} of {usual:.4f}")
    if peak > -1:
        yield "it peaks too near full scale"
    if abs(loudness - clip["loudness"]) > 1:
        yield "its loudness is off"
    if seam > 1.5 * usual:
        yield "it clicks at its ends"
    if channels.shape[1] != round(clip["seconds"] * RATE):
        yield "its length is off"


def clips():
    for source in sorted((SOUND / "sources").glob("*.yaml")):
        for name, clip in yaml.safe_load(source.read_text()).items():
            if name.startswith("music/"):
                yield name, {"loop": True, "loudness": MUSIC_LOUDNESS, **clip, "seconds": MUSIC_SECONDS}
            else:
                yield name, {"loop": False, "loudness": EFFECT_LOUDNESS, **clip}


def main(arguments):
    chosen = [(name, clip) for name, clip in clips() if name.startswith(arguments.prefix)]
    faults = [] if chosen else [f"no clip starts with '{arguments.prefix}'"]
    for name, clip in chosen:
        path = SOUND / f"{name}.ogg"
        try:
            if not arguments.measure:
                encode(rendered(name, clip), path)
            channels = decode(path, 2 if is_stereo(name) else 1)
            faults += [f"{name}: {fault}" for fault in faults_of(name, clip, channels)]
        except ValueError as error:
            faults.append(f"{name}: {error}")
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main(ARGUMENTS)
