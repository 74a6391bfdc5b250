L'enregistrement ci-contre donne l'élongation x d'un
oscillateur en fonction du temps t.

Quelles sont la période T et la fréquence f de ses
oscillations (dans cet ordre) ?





La figure ci-contre est l'enregistrement de l'élongation
x d'un pendule soumis à des frottements, en fonction
du temps.

Comment nomme-t-on le régime de ses oscillations ?





Pour mesurer l'intensité de la pesanteur, on fait
osciller avec une faible amplitude un pendule simple de
longueur l = 0,800 m. On chronomètre la durée de
20 oscillations complètes : 35,9 s.

Quelle valeur de g en déduit-on ?




Un pendule simple oscille avec une faible amplitude ;
sa période propre est T1 = 2,00 s, en un lieu où
g = 9,81 m/s².

De quelle longueur faut-il raccourcir son fil pour que
sa période devienne T2 = 1,00 s ?




Galilée aurait comparé les oscillations d'un lustre de
la cathédrale de Pise aux battements de son pouls.

Pour des oscillations de faible amplitude (moins de
15° environ), la période d'un pendule simple ne
dépend pas :




Un haut-parleur (l'excitateur) impose à une lame
élastique (le résonateur) des oscillations forcées.
La fréquence propre de la lame est f0 = 40 Hz ; celle
du haut-parleur est réglée sur f = 25 Hz.

Une fois le régime permanent établi, à quelle fréquence
la lame oscille-t-elle ?



La courbe ci-contre donne l'amplitude Xm des
oscillations forcées d'un pendule élastique en fonction
de la fréquence f de l'excitateur. L'amortissement
est faible.

Quelle est, à peu près, la fréquence propre f0 de
l'oscillateur ?



Un pendule élastique est soumis à des oscillations
forcées. On augmente son amortissement, par exemple
en faisant plonger la masse dans de l'eau.

La résonance devient alors :





Un disque portant un repère tourne à la fréquence de
20 tours par seconde. On l'éclaire avec un stroboscope
dont la fréquence des éclairs est fe = 19 Hz.

Quel mouvement apparent du repère observe-t-on ?





Dans une horloge comtoise, le balancier oscille sans
s'arrêter tant que le poids moteur n'est pas arrivé
en bas. À chaque oscillation, le mécanisme
d'échappement donne au balancier une petite impulsion.

Quel est le rôle de ce dispositif ?





0,50 s et 2,0 Hz
1,5 s et 0,67 Hz
0,25 s et 4,0 Hz
0,50 s et 0,50 Hz






périodique
pseudo-périodique
apériodique
critique






2,45 m/s²
9,80 m/s²
1,56 m/s²
0,0245 m/s²






49,7 cm
24,8 cm
29,1 cm
74,5 cm






de la longueur du fil
de la valeur de g
de l'amplitude
de l'altitude du lieu






40 Hz
25 Hz
65 Hz
15 Hz






5,0 Hz
2,0 Hz
4,0 Hz
2,5 Hz






plus aiguë
inchangée
plus floue
jml






39 tr/s, même sens
1 tr/s, dans le sens réel
1 tr/s, en sens inverse
immobilité apparente






compenser l'énergie perdue
supprimer les frottements
accélérer l'horloge
imposer la période





