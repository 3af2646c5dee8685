"""Makes the app's sounds: effects and music from the recipes in sounds/, and voices from the texts."""
