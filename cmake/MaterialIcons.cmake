# Embeds the Material Icons font and generates the icon name table (filled in by the icon work).
