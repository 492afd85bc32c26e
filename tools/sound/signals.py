"""Filters, reverb and loudness: what every voice and clip is finished with."""

import numpy as np

RATE = 44100


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def amplitude(decibels):
    return 10 ** (decibels / 20)


def decibels(value):
    return 20 * np.log10(max(value, 1e-9))


def filtered(samples, response):
    """Scales each frequency by response(hertz). The signal is taken as a circle, so a loop stays seamless."""
    hertz = np.maximum(np.fft.rfftfreq(samples.shape[-1], 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(samples) * response(hertz), samples.shape[-1])


def band(samples, low, high):
    return filtered(samples, lambda hertz: ((1 + (low / hertz) ** 4) * (1 + (hertz / high) ** 4)) ** -0.5)


def eased(samples, attack, release):
    """Fades both ends, so that nothing starts or stops with a click."""
    time = np.arange(samples.shape[-1]) / RATE
    rise = np.clip(time / attack, 0, 1)
    fall = np.clip(time[::-1] / release, 0, 1)
    return samples * np.sin(rise * np.pi / 2) ** 2 * np.sin(fall * np.pi / 2) ** 2


def reverberated(channels, amount, seconds, random):
    """Adds a soft room: decaying noise, different in each channel. The result is longer by the room's tail."""
    time = times(seconds)
    room = band(random.standard_normal((len(channels), len(time))), 200, 3500) * amplitude(-60 * time / seconds)
    room = eased(room, 0.02, 0.05)
    room *= amount / np.sqrt(np.sum(room**2, axis=1, keepdims=True))
    room[:, 0] += 1
    length = channels.shape[1] + len(time)
    size = 1 << length.bit_length()
    return np.fft.irfft(np.fft.rfft(channels, size) * np.fft.rfft(room, size), size)[:, :length]


def wrapped(channels, length):
    """Folds whatever rings past the end of a loop back onto its start."""
    padded = np.pad(channels, ((0, 0), (0, -channels.shape[1] % length)))
    return padded.reshape(len(channels), -1, length).sum(axis=1)


def ear_weighting(hertz):
    """Close to the broadcast K curve: deaf to rumble, 4 dB keener above 2 kHz."""
    rumble = hertz**2 / (hertz**2 + 38**2)
    presence = np.sqrt((1 + 2.51 * (hertz / 1680) ** 4) / (1 + (hertz / 1680) ** 4))
    return rumble * presence


def loudness(channels, loops):
    """In LUFS as heard on two speakers: the average of a loop, the loudest fifth of a second of anything else."""
    window = RATE // 5
    if not loops:
        channels = np.pad(channels, ((0, 0), (window, window)))
    power = 2 * np.mean(filtered(channels, ear_weighting) ** 2, axis=0)
    energy = np.cumsum(power)
    mean = power.mean() if loops else np.max(energy[window:] - energy[:-window]) / window
    return decibels(np.sqrt(mean)) - 0.691
