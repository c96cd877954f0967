"""Turns a site's description into its pictures and its game data."""
