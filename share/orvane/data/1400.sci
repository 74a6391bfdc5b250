L'enregistrement ci-contre donne l'élongation x d'un
oscillateur en fonction du temps t.

Quelles sont la période T et la fréquence f de ses
oscillations (dans cet ordre) ?





La figure ci-contre est l'enregistrement de l'élongation
x d'un pendule soumis à des frottements, en fonction
du temps.

Comment nomme-t-on le régime de ses oscillations ?





Un astronaute, sur Mars, fait osciller avec une
faible amplitude un pendule simple de longueur
l = 0,500 m. Il chronomètre la durée de 10
oscillations complètes : 23,1 s.
Période propre : T0 = 2.pi.racine(l / g).

Quelle est l'intensité de la pesanteur sur Mars ?



Un pendule simple oscille avec une faible amplitude ;
sa période propre est T1 = 2,00 s, en un lieu où
g = 9,81 m/s².

De quelle longueur faut-il raccourcir son fil pour que
sa période devienne T2 = 1,00 s ?




Galilée aurait comparé les oscillations d'un lustre de
la cathédrale de Pise aux battements de son pouls :
alors que le lustre s'écartait de moins en moins de
la verticale, chaque oscillation durait autant.

Pour de faibles écarts (moins de 15° environ), la
période d'un pendule simple ne dépend pas :



Un haut-parleur (l'excitateur), alimenté par un
générateur basse fréquence, impose à une lame
élastique (le résonateur) des oscillations forcées.
La fréquence propre de la lame est f0 = 40 Hz.
À l'oscilloscope, une période de la tension du
générateur occupe 4,0 divisions, avec un balayage
de 10 ms/div.

En régime permanent, à quelle fréquence la lame
oscille-t-elle ?
La courbe ci-contre donne l'amplitude Xm des
oscillations forcées d'un pendule élastique (solide
de masse m = 400 g accroché à un ressort de raideur
k) en fonction de la fréquence f de l'excitateur.
L'amortissement est faible. T0 = 2.pi.racine(m / k).

Quelle est la raideur k du ressort ?



Un pendule élastique est soumis à des oscillations
forcées. On augmente son amortissement, par exemple
en faisant plonger la masse dans de l'eau.

La résonance devient alors :





Un disque portant un repère tourne à une fréquence
comprise entre 20 et 30 tr/s. On l'éclaire avec un
stroboscope dont les éclairs ont la fréquence
fe = 25 Hz. Le repère paraît tourner lentement en
sens inverse du sens réel : il semble faire un tour
en 2,0 s.

Quelle est la fréquence de rotation du disque ?


Dans une horloge comtoise, le balancier oscille sans
s'arrêter tant que le poids moteur n'est pas arrivé
en bas. À chaque oscillation, le mécanisme
d'échappement donne au balancier une petite impulsion.

Quel est le rôle de ce dispositif ?





1,5 s et 0,67 Hz
0,25 s et 4,0 Hz
0,50 s et 0,50 Hz
0,50 s et 2,0 Hz






périodique
pseudo-périodique
apériodique
critique






3,70 m/s²
14,8 m/s²
8,55 m/s²
0,589 m/s²






49,7 cm
24,8 cm
74,5 cm
29,1 cm






de la longueur du fil
de la valeur de g
de l'angle de départ
jml






40 Hz
2,5 Hz
65 Hz
25 Hz






99 N/m
142 N/m
39 N/m
63 N/m






plus aiguë
plus floue
inchangée
jml






25,5 tr/s
27,0 tr/s
25,0 tr/s
24,5 tr/s






supprimer les frottements
compenser les pertes
fixer la période propre
augmenter sa vitesse





