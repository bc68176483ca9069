from svg import group
FIGURES = {8: lambda d, s: group([]), 9: lambda d, s: group([]), 10: lambda d, s: group([])}
