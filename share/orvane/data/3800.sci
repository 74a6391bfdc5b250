La figure représente une ligne du signal vidéo :
top de synchronisation à 0 V, niveau du noir à
0,30 V, niveau du blanc à 1,00 V.

Entre noir et blanc, la tension varie linéairement
avec la luminance.

Quelle tension correspond à un gris de luminance 50 % ?


Au début de chaque ligne du signal vidéo (figure),
la tension descend pendant 4,7 µs à 0 V, au-dessous
du niveau du noir (0,30 V).

À quoi sert cette impulsion, appelée « top » ?





Une ligne du signal vidéo dure 64 µs, dont 12 µs de
suppression (top de synchronisation et retour du
spot, pendant lesquels l'écran reste noir).

Quel pourcentage de la durée d'une ligne porte
l'information d'image ?




Pendant la durée utile d'une ligne, 52 µs, on veut
transmettre 830 points alternativement noirs et
blancs (les détails les plus fins).

Une période du signal vidéo correspond alors à
deux points.

Quelle est la fréquence maximale du signal vidéo ?


La figure montre le signal vidéo d'une ligne, entre
deux tops de synchronisation : noir à 0,30 V, blanc
à 1,00 V. Toutes les lignes de l'image sont les
mêmes : l'écran montre des bandes verticales.

Comment varie la luminosité de gauche à droite ?




La luminance d'un point de couleur vaut
Y = 0,30.R + 0,59.V + 0,11.B (R, V, B entre 0 et 1).
Dans le signal vidéo, Y = 0 donne 0,30 V (noir) et
Y = 1 donne 1,00 V (blanc), linéairement.

Quelle tension transmet-on pour un rouge pur
(R = 1 ; V = 0 ; B = 0) ?



Un ancien téléviseur noir et blanc reçoit une
émission en couleur, qu'il affiche sans défaut en
noir et blanc.

Quelle partie du signal vidéo utilise-t-il pour
former l'image ?




On observe le signal vidéo à l'oscilloscope, avec un
balayage de 10 µs par division.

Une ligne complète du signal dure 64 µs.

Combien de divisions horizontales occupe-t-elle ?




La chaîne de transmission d'un téléviseur a une
bande passante de 5,0 MHz. Le spot parcourt les 52 cm
de l'écran en 52 µs.

Le plus petit détail (un point noir ou blanc) dure
une demi-période du signal de fréquence maximale.

Quelle est la largeur de ce détail sur l'écran ?


L'antenne d'un téléviseur reçoit l'onde directe de
l'émetteur et une onde réfléchie par un immeuble,
qui parcourt 1,2 km de plus : une image « fantôme »
apparaît à côté de l'image normale.
Le spot parcourt les 52 cm de l'écran en 52 µs (une
ligne dure 64 µs). Donnée : c = 3,00.10^8 m/s.

De combien l'image fantôme est-elle décalée ?



0,50 V
0,65 V
0,35 V
0,80 V






synchroniser le balayage
coder la couleur
transmettre le son
régler le contraste






19 %
52 %
81 %
23 %






8,0 MHz
16 MHz
6,5 MHz
8,0 kHz






elle augmente par paliers
elle décroît par paliers
elle est constante
elle alterne






0,60 V
0,71 V
1,00 V
0,51 V






la chrominance
la composante rouge
la porteuse son
la luminance






0,16 div
5,2 div
6,4 div
0,64 div






2,0 mm
1,0 mm
0,81 mm
1,0 cm






8,0 cm
3,3 cm
40 µm
4,0 cm





