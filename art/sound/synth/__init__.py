"""A small synthesis kit. A signal is a numpy array at 48 kHz: (samples,) for mono, (2, samples) for stereo."""
